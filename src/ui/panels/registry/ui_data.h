#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/value.h"
#include "ui/panels/registry/ui_ids.h"

namespace Dorvi {

/// The class that a template must carry, `PanelClass::Of<ShopPanel>()`, or null for any.
///
/// A class with a `static std::vector<std::string> PrepareDynamicResource(const Args&)` has the resources that it
/// names loaded along with its template.
struct PanelClass {
    PanelClass(std::nullptr_t = nullptr) {}

    template <class T>
    static PanelClass Of() {
        PanelClass result;
        result.type = &typeid(T);
        if constexpr (requires { &T::PrepareDynamicResource; }) result.listResources = &T::PrepareDynamicResource;
        return result;
    }

    const std::type_info* type = nullptr;
    std::vector<std::string> (*listResources)(const Args&) = nullptr;
};

/// What is registered for one panel id: its template, and how many instances may exist.
class UIData {
public:
    /// A singleton that is never cached.
    UIData(UIKey uiID, PanelClass panelClass, std::string name, bool abMode)
        : UIData(uiID, panelClass, std::move(name), true, 0, abMode) {}
    UIData(UIKey uiID, PanelClass panelClass, std::string name, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    std::string shortName() const { return GenerateShortName(m_Name); }
    int uiID() const { return m_UIID; }
    const PanelClass& panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }

    /// How many instances may exist, open or cached, before one that closes is destroyed.
    int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    int shortCacheCount() const { return m_ShortCacheCount; }
    void SetShortCacheCount(int count) { m_ShortCacheCount = count; }

    /// The name that the resource loader is given.
    virtual std::string fullPath() const;
    /// Where built-in templates lie, with "{0}" for the name.
    virtual std::string_view prefixPath() const { return {}; }

    /// What follows the last "/".
    static std::string GenerateShortName(std::string_view name);

private:
    /// A bundled asset goes by its bare name.
    void ProcessNameAsABMode();

    std::string m_Name;
    int m_UIID;
    PanelClass m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData final : public UIData {
public:
    using UIData::UIData;

    std::string_view prefixPath() const override { return PREFIX_PATH; }

    static inline std::string PREFIX_PATH;
};

/// A page is never a singleton and never cached.
class PageData final : public UIData {
public:
    PageData(UIKey uiID, PanelClass panelClass, std::string name, bool abMode)
        : UIData(uiID, panelClass, std::move(name), false, -1, abMode) {}

    std::string_view prefixPath() const override { return PREFIX_PATH; }

    static inline std::string PREFIX_PATH;
};

}  // namespace Dorvi
