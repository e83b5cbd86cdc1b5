#pragma once

#include <string>

#include "core/base/singleton.h"
#include "ui/panels/built_in/msg_box_panel.h"

namespace Dorvi {

/// Shows message boxes in the top band. A modal one stops the panels below it from taking input.
class MsgBox final : public TSingleton<MsgBox> {
public:
    class MsgBoxBuilder {
    public:
        /// With `autoReset` the builder is `Reset` each time it is shown.
        explicit MsgBoxBuilder(bool autoReset) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::string title) { return Set(m_Title, title); }
        MsgBoxBuilder& SetContext(std::string context) { return Set(m_Context, context); }
        MsgBoxBuilder& SetModal(bool modal) { return Set(m_IsModal, modal); }
        MsgBoxBuilder& SetOkListener(Action listener) { return Set(m_OkListener, listener); }
        MsgBoxBuilder& SetCancelListener(Action listener) { return Set(m_CancelListener, listener); }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return Set(m_UIStyle, style); }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { return Set(m_OKButtonTitle, title); }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) { return Set(m_CancelButtonTitle, title); }

        /// Clears all but the style.
        void Reset() { *this = MsgBoxBuilder(m_AutoReset).SetUIStyle(m_UIStyle); }
        /// The box takes the values as they are now.
        void Show();

    private:
        template <class T>
        MsgBoxBuilder& Set(T& field, T& value) {
            field = std::move(value);
            return *this;
        }
        void Fill(MsgBoxPanel& panel) const;

        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Action m_OkListener;
        Action m_CancelListener;
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
        bool m_AutoReset;
    };

    void Show(std::string title, std::string context, bool modal = true, MsgBoxUIStyle style = MsgBoxUIStyle::Default,
              Action okCallback = nullptr, Action cancelCallback = nullptr, std::string okTitle = {},
              std::string cancelTitle = {});

    /// A builder that keeps its values, and so can be shown again.
    static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(false); }

private:
    MsgBoxBuilder m_TempBuilder{true};
};

}  // namespace Dorvi
