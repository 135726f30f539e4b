#pragma once

namespace velmoria {

// The base of the records that a scrolling list shows.
struct ListItemData {
    virtual ~ListItemData() = default;
};

}  // namespace velmoria
