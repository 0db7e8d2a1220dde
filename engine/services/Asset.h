#pragma once
#include <string>

namespace eng {

// Base of every record the asset database can create by kind and find by name. A record is
// shared and read-only once loaded; a field the game may change at run time is declared
// `mutable` in its record, which is where a record says so.
class Asset {
public:
    virtual ~Asset() = default;

    // The name the asset is stored and referenced under; empty for records written inline.
    const std::string& assetName() const { return assetName_; }

private:
    friend class AssetDatabase;
    std::string assetName_;
};

}  // namespace eng
