#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace Engine {

class Fields;

/// An asset that is only bound fields. Its ".data.json" file is a record of them, plus "class" with the name of a
/// registered class.
class DataAsset : public Asset {
public:
    /// Registers `T` under its own name without the namespace.
    template <class T>
    static void Register() {
        Register(typeid(T), [] { return std::shared_ptr<DataAsset>(new T); });
    }

    static std::shared_ptr<Asset> Decode(const AssetFile& file);

    virtual void Bind(Fields& fields) = 0;

private:
    static void Register(const std::type_info& type, std::shared_ptr<DataAsset> (*make)());
};

}  // namespace Engine
