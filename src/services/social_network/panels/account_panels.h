#pragma once

#include "services/closable_panel.h"

namespace Engine {
class Text;
}

namespace Dorvi {

class FBPhotoView;

/// Logs in as it opens, and then offers either to go on or to try again.
class FBLoginPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;
    BackKeyCodeResult OnBackKeyDown() override;

private:
    enum class Stage { Waiting, Done, Failed };

    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args&) override { OpenMaskBelow(); }
    void LogIn();
    void OnLoginEvent(int key, const Args& args);
    void Show(Stage stage);

    Ref<Node> m_Waiting;
    Ref<Node> m_Done;
    Ref<Node> m_Failed;
    Ref<Button> m_OkButton;
    Ref<Button> m_RetryButton;
};

/// Asks before logging out.
class FBLogoutPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args&) override { OpenMaskBelow(); }
    void OnClickOk();

    Ref<Button> m_OkButton;
};

/// The player's name, score, place and picture.
class FBPlayerInfoPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnOpen() override;
    void OnPanelOpen(const Args&) override { OpenMaskBelow(); }
    void UpdateUI();

    Ref<Text> m_NameLabel;
    Ref<Text> m_ScoreLabel;
    Ref<Text> m_RankLabel;
    Ref<FBPhotoView> m_HighQualityPhoto;
    Ref<FBPhotoView> m_LowQualityPhoto;
};

/// A developer's panel of buttons, of which only the share button reacts.
class FBTestPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;

    Ref<Button> m_ShareButton;
};

}  // namespace Dorvi
