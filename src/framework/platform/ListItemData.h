// The base of the records that a scrolling list shows.
#pragma once

namespace velmoria {

struct ListItemData {
    virtual ~ListItemData() = default;
};

}  // namespace velmoria
