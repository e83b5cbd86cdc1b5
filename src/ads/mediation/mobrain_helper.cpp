/*
 * Finds the line item that some extras describe and hands out single fields of it. Both queries
 * share one lookup, which logs a miss, so they only choose what to return then.
 */
#include "ads/mediation/mobrain_helper.h"

#include "core/base/log.h"

namespace Dorvi::MobrainHelper {
namespace {

std::optional<Sdk::LineItem> Ask(const Sdk::Mediation::Extras& extras) {
    std::optional<Sdk::LineItem> item = Sdk::Mediation::S()->FindLineItem(extras);
    if (!item) Log::e("The mediation SDK knows no ad with these extras");
    return item;
}

}  // namespace

float GetPreEcpm(const Sdk::Mediation::Extras& extras) {
    return Ask(extras).value_or(Sdk::LineItem()).ecpm;
}

std::optional<std::string> GetAdNetworkRitId(const Sdk::Mediation::Extras& extras) {
    const std::optional<Sdk::LineItem> item = Ask(extras);
    // An item whose unit id is empty still gives a filled optional; only a failed lookup gives
    // nullopt.
    return item ? std::optional(item->networkAdUnitId) : std::nullopt;
}

}  // namespace Dorvi::MobrainHelper
