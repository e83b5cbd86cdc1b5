/*
 * Keeps a raw image in step with a picture resource named by prefix and address. `Refresh` takes
 * hold of the new resource, decides whether the old picture stays on show meanwhile, and starts
 * the load, whose end arrives in `OnResLoadFinish`. Every held resource carries one count and one
 * listener, which `Release` gives back together.
 */
#include "resources/downloads/net_image_view.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/raw_image.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi {

void NetImageView::Bind(Fields& fields) {
    fields("m_Image", m_Image)("m_PrefixKey", m_PrefixKey)("m_Url", m_Url)("m_HideWhenLoading", m_HideWhenLoading);
    fields("m_Refresh", m_Refresh);
}

void NetImageView::OnFieldsChanged() {
    if (std::exchange(m_Refresh, false)) Refresh();
}

void NetImageView::OnDestroy() {
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::SetImageUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    Refresh();
}

void NetImageView::Refresh() {
    if (!m_Image) m_Image = node().GetComponent<RawImage>();
    ResMgr* manager = m_Url.empty() ? nullptr : ResMgr::S();
    IRes* next = manager ? manager->GetRes(m_PrefixKey + m_Url, true) : nullptr;
    // Counted before the old one is released: a refresh of the same address may return the same
    // resource, whose count must not touch zero in between.
    if (next) next->AddRef();

    // Only a picture that has arrived is worth keeping on show, and only while another is coming.
    if (m_Res && m_Res->isReady()) std::swap(m_Res, m_PreRes);
    // If A was ready, the swap has moved it to `m_PreRes`, and this drops the older picture, if
    // any. Otherwise it drops the unfinished or failed request.
    Release(m_Res);
    if (m_HideWhenLoading || !next) Release(m_PreRes);
    if (!m_PreRes) Show(nullptr);
    if (!next) return;

    m_Res = next;
    next->RegisteResListener({this, &NetImageView::OnResLoadFinish});
    // Should the listener run during registration and lead to another refresh, `m_Res` is no
    // longer `next`, and the newer call does the loading.
    if (m_Res == next) next->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes& res) {
    Release(m_PreRes);
    Show(result ? &res : nullptr);
    if (result && m_Image) m_ShowCallback();
}

void NetImageView::Show(const IRes* res) {
    if (!m_Image) return;
    m_Image->SetTexture(res ? res->assetAs<Texture>() : nullptr);
    m_Image->SetEnabled(res != nullptr);
}

void NetImageView::Release(Ref<IRes>& res) {
    // The member is emptied first, so a nested call cannot give the same count back twice.
    IRes* held = std::exchange(res, nullptr);
    if (!held) return;
    held->UnRegisteResListener({this, &NetImageView::OnResLoadFinish});
    held->SubRef();
}

}  // namespace Dorvi
