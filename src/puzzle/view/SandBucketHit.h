// Stands beside a collider of a bucket's object, so that a ray's hit leads back to the bucket.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

struct SandBucket;

class SandBucketHit : public Component {
public:
    SandBucket* Bucket = nullptr;
};

}  // namespace velmoria
