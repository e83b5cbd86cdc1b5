/*
 * Gives one spelling to the event names, parameter keys and preference keys that would otherwise
 * be repeated as literals, and declares the tables of networks and languages. The constants are
 * views of string literals, so they stay valid for the whole run and can be passed on without a
 * copy. Renaming a constant concerns the code alone, but changing its text changes what is sent or
 * looked up. The tables are defined in the source file, and the network lists are linked by name
 * through GetPlatformIndexByZasdkIndex.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

/// The vocabulary that the framework shares with the analytics back ends.
namespace Dorvi::DataAnalysisDefine {

// Keys in the preferences, and the retention event.
inline constexpr std::string_view FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2021";
// Values are stored on the device under these texts. With another spelling, a value saved earlier
// would no longer be found.
inline constexpr std::string_view FIRST_INSTALL_TIME = "game_first_install_time_9999";
inline constexpr std::string_view HAS_RETENTION = "retention_flag_day1";
inline constexpr std::string_view DAY1_RETENTION = "day1_retention";

// Levels.
inline constexpr std::string_view EVENTID_STARTLEVEL = "Event_StartLevel";
inline constexpr std::string_view EVENTID_OVERLEVEL = "Event_OverLevel";
inline constexpr std::string_view EVENTID_DYING = "Event_Dying";
inline constexpr std::string_view EVENTID_REVIVE = "Event_ReviveLevel";
// "Level_Begin" and "Event_StartLevel" are separate texts, not aliases, so one cannot replace the
// other.
inline constexpr std::string_view LEVELID_BEGIN = "Level_Begin";
inline constexpr std::string_view LEVELID_OVER = "Level_Over";
inline constexpr std::string_view LEVELID_SCORE = "Level_Score";
inline constexpr std::string_view CHALLENGE_LEVENT = "Level_Challenge";

// Sharing and the store.
inline constexpr std::string_view SHARE_POSTCARD = "Share2Social";
inline constexpr std::string_view CROSS_EXT = "CrossExt";
inline constexpr std::string_view OPEN_MARKET = "OpenMarketRatePage";

// Ads: the state, count-per-user and impression events of each kind, and the others.
inline constexpr std::string_view REWARD_VIDEO_STATE = "RewardVideoState";
// IPU stands last in the name but first in the text, here and for the two other kinds.
inline constexpr std::string_view REWARD_VIDEO_IPU = "IPU_RewardVideo";
inline constexpr std::string_view IMPRESSION_VIDEO = "Impression_Video";
inline constexpr std::string_view INTERSTITIAL_STATE = "InterstitialState";
inline constexpr std::string_view INTERSTITIAL_IPU = "IPU_Interstitial";
// The text is shortened to "Inter", so it cannot be derived from the name of the kind.
inline constexpr std::string_view IMPRESSION_INTERSTITIAL = "Impression_Inter";
inline constexpr std::string_view MIXVIEW_STATE = "MixViewState";
inline constexpr std::string_view MIXVIEW_VIDEO_IPU = "IPU_MixView";
inline constexpr std::string_view IMPRESSION_MIXVIEW = "Impression_MixView";
inline constexpr std::string_view AD_DISPLAY = "ShowAD";
// RevenueParams compares the event with this text. For "w_ad_imp" the value goes under
// AF_SDK_VALUE, and for another event under "revenue". The comparison is exact, so upper and lower
// case count.
inline constexpr std::string_view W_AD_IMP = "w_ad_imp";
// A parameter key, although it stands among events: RevenueParams puts the value of an ad
// impression under it.
inline constexpr std::string_view AF_SDK_VALUE = "af_revenue";

// The parameters of revenue events.
inline constexpr std::string_view AF_PID = "pid";
inline constexpr std::string_view AF_SDK_NAME = "sdk_name";
inline constexpr std::string_view AF_SDK_ECPM = "ecpm";
inline constexpr std::string_view AF_AD_SOURCE = "source";
// Plain words such as "type" and "source" can easily occur in a caller's own map. Merged keeps one
// value for a key, so an entry in its second map would replace the one set here.
inline constexpr std::string_view AF_AD_CLICK_TYPE = "type";

// Further ad events and parameters that the back ends know.
inline constexpr std::string_view AF_WATCH_AD = "af_watch_ad";
inline constexpr std::string_view W_AD_CONTENT = "w_ad_content";
inline constexpr std::string_view W_AD_TRIGGER = "w_ad_trigger";
inline constexpr std::string_view AD_IPU_KEY = "ad_ipu_key";
inline constexpr std::string_view W_TOKEN_ACQUIRE = "w_token_acquire";
inline constexpr std::string_view W_AD_REQUEST = "w_ad_request";
inline constexpr std::string_view W_AD_FILL = "w_ad_fill";
// "w_ad_show", "ad_show" and "ShowAD" are three different event texts in this header. Check which
// of them the receiving back end counts before exchanging one for another.
inline constexpr std::string_view W_AD_SHOW = "w_ad_show";
inline constexpr std::string_view W_AD_CLICK = "w_ad_click";
inline constexpr std::string_view W_AD_CLOSE = "w_ad_close";
inline constexpr std::string_view W_AD_REWARD = "w_ad_reward";
inline constexpr std::string_view AD_SDK_ITEM_ID = "item_id";
inline constexpr std::string_view PLAY_TIME = "w_play_time";
inline constexpr std::string_view AF_CONTENT_TITLE = "content_title";

// The events and parameters of an ad view.
inline constexpr std::string_view TT_AD_SHOW = "ad_show";
inline constexpr std::string_view TT_AD_POSITION = "ad_position";
inline constexpr std::string_view TT_IS_AD_SUCCESS = "is_success";
inline constexpr std::string_view TT_AD_CLICK = "ad_button_click";
inline constexpr std::string_view TT_AD_VIEW = "ad_view";
inline constexpr std::string_view TT_AD_COMPLETE = "is_completed";

// Panels and launches.
inline constexpr std::string_view PANEL_EVENT = "PanelEvent";
// The event ID of the panel reports that are sent once. The panel's name with "_open" or "_close"
// is the label, so the limit applies to each label and not to the event as a whole.
inline constexpr std::string_view SINGLE_PANEL_EVENT = "SinglePanelEvent";
inline constexpr std::string_view W_PAGE_VIEW = "w_page_view";
inline constexpr std::string_view W_PAGE_CLICK = "w_click";
inline constexpr std::string_view LOGIN_COUNT_INDAY = "Login_Count_InDay";
inline constexpr std::string_view LOGIN_OUTDAY = "Login_Count_OutDay";
inline constexpr std::string_view LOGIN_DAILY_COUNT = "Login_Daily_Count";
// Differs from LOGIN_DAILY_COUNT in the last word alone, and the compiler cannot notice a mix-up,
// since both are string views.
inline constexpr std::string_view LOGIN_DAILY_TIMES = "Login_Daily_Times";

// The named events.
inline constexpr std::string_view W_GUIDE = "w_guide";
inline constexpr std::string_view W_CHECK_IN = "w_check_in";
// Texts do not always follow from the names: W_SIGNUP is "w_sign_up" and W_SHARE_START is
// "w_start_share". Use the constant rather than spelling a text by analogy.
inline constexpr std::string_view W_SIGNUP = "w_sign_up";
inline constexpr std::string_view W_COIN_ACQUIRED = "w_coin_acquired";
inline constexpr std::string_view W_COIN_USED = "w_coin_used";
inline constexpr std::string_view W_LEVEL_UP = "w_level_up";
inline constexpr std::string_view W_TOOL_ACQUIRED = "w_tool_acquired";
inline constexpr std::string_view W_TOOL_UPDATE = "w_tool_update";
inline constexpr std::string_view W_TOOL_USED = "w_tool_used";
inline constexpr std::string_view W_TOOL_SOLD = "w_tool_sold";
inline constexpr std::string_view W_GAME_MATCH = "w_game_match";
inline constexpr std::string_view W_START_PLAY = "w_start_play";
inline constexpr std::string_view W_END_PLAY = "w_end_play";
inline constexpr std::string_view W_TASK = "w_task";
inline constexpr std::string_view W_ADSCENE_SHOW = "w_adscene_show";
inline constexpr std::string_view W_SHARE_START = "w_start_share";
inline constexpr std::string_view W_SHARE_OPEN = "w_open_share";
inline constexpr std::string_view W_WITHDRAW = "w_withdraw";
inline constexpr std::string_view W_WITHDRAW_FAIL = "w_withdraw_fail";
inline constexpr std::string_view W_LOG_IN = "w_log_in";
inline constexpr std::string_view W_LOGOUT = "w_log_out";
// This text has no "w_" in front, so a filter on that prefix would miss it.
inline constexpr std::string_view W_FIRST_GET_COINS = "first_get_coin";
inline constexpr std::string_view W_RETENTION = "w_retention";
// The name begins with a small w, and C++ tells it apart from W_ADREWARD_CLICK.
inline constexpr std::string_view w_ADREWARD_CLICK = "w_adreward_click";
inline constexpr std::string_view W_RATE_STAR = "w_rate_star";
// Not the same event as OPEN_MARKET, whose text is "OpenMarketRatePage".
inline constexpr std::string_view W_OPEN_MARKET = "w_open_market_rate_page";
// The number follows the word directly, without the underscore of the name and without a leading
// zero. Sorted as text, "w_key_behavior10" therefore comes before "w_key_behavior2".
inline constexpr std::string_view W_KEY_BEHAVIOR_1 = "w_key_behavior1";
inline constexpr std::string_view W_KEY_BEHAVIOR_2 = "w_key_behavior2";
inline constexpr std::string_view W_KEY_BEHAVIOR_3 = "w_key_behavior3";
inline constexpr std::string_view W_KEY_BEHAVIOR_4 = "w_key_behavior4";
inline constexpr std::string_view W_KEY_BEHAVIOR_5 = "w_key_behavior5";
inline constexpr std::string_view W_KEY_BEHAVIOR_6 = "w_key_behavior6";
inline constexpr std::string_view W_KEY_BEHAVIOR_7 = "w_key_behavior7";
inline constexpr std::string_view W_KEY_BEHAVIOR_8 = "w_key_behavior8";
inline constexpr std::string_view W_KEY_BEHAVIOR_9 = "w_key_behavior9";
inline constexpr std::string_view W_KEY_BEHAVIOR_10 = "w_key_behavior10";
inline constexpr std::string_view W_KEY_BEHAVIOR_11 = "w_key_behavior11";

// Conversions.
inline constexpr std::string_view START_APP = "START_APP";
// In this group name and text are the same. The namespace keeps short names such as RATE or SEARCH
// apart from other code, but not from a macro of that name, which the preprocessor would still
// replace.
inline constexpr std::string_view PAGE_VIEW = "PAGE_VIEW";
inline constexpr std::string_view REGISTER = "REGISTER";
inline constexpr std::string_view VIEW_CONTENT = "VIEW_CONTENT";
inline constexpr std::string_view CONSULT = "CONSULT";
inline constexpr std::string_view ADD_TO_CART = "ADD_TO_CART";
inline constexpr std::string_view SEARCH = "SEARCH";
inline constexpr std::string_view ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
inline constexpr std::string_view INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
inline constexpr std::string_view COMPLETE_ORDER = "COMPLETE_ORDER";
inline constexpr std::string_view DOWNLOAD_APP = "DOWNLOAD_APP";
inline constexpr std::string_view RATE = "RATE";
inline constexpr std::string_view RESERVATION = "RESERVATION";
inline constexpr std::string_view SHARE = "SHARE";
inline constexpr std::string_view APPLY = "APPLY";
inline constexpr std::string_view CLAIM_OFFER = "CLAIM_OFFER";
inline constexpr std::string_view NAVIGATE = "NAVIGATE";
inline constexpr std::string_view PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

/// The ad networks as revenue events number them, and as the embed SDK does.
extern const std::span<const std::string_view> PLATFORMLIST;
// The same index means different networks in the two lists: 3 is "facebook" in the first and
// "applovin" in this one. Convert an index before using it with the other list.
extern const std::span<const std::string_view> ZasdkPlatformList;

/// From the second numbering to the first. A network that the first lacks is its "unknown".
int GetPlatformIndexByZasdkIndex(int index);

/// What a player is worth by system language, against one of the best-paying markets.
struct LanguageRatio {
    // A factor, with 1 for the best group: at 0.36, an amount of 10 in the best group corresponds
    // to 3.6.
    float ratio;
    // The views do not own their text. The table uses literals; an entry built from other strings
    // must not outlive them.
    std::vector<std::string_view> languages;
};

/// Best first. A language may be listed more than once.
const std::vector<LanguageRatio>& countryRatioDic();

}  // namespace Dorvi::DataAnalysisDefine
