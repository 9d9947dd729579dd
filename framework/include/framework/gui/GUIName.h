/*
 * Keeps the screens in one X-macro table and expands it into compile-time integer constants. Code
 * that needs the rows defines a macro of four arguments and hands it to the table, which invokes
 * it once per row from id 0 to id 76. The class below does this for the constants and drops its
 * helper macro afterwards, while the table macro stays defined for whoever includes the header.
 * Because ids serve as list positions, the rows must stay unique and without gaps, and Count must
 * equal the highest id plus one.
 */
#pragma once
// Integer ids of every screen and popup: each is the index of the screen's controller in
// the screen manager's list. The table also names each controller and view class.
#include <string_view>

// X(id, constant, controller class, view class)
#define SKEWERSEA_GUI_SCREENS(X)                                                       \
    X(0, GUI_LoadingHandler, LoadingHandler, "Loading")                               \
    X(1, GUI_GameConfigHandler, GameConfigHandler, "GameConfig")                      \
    X(2, GUI_EndGameHandler, EndGameHandler, "EndGameGUI")                            \
    X(3, GUI_ChoseFishHandler, ChoseFishHandler, "ChoseFish")                         \
    X(4, GUI_PauseGameHandler, PauseGameHandler, "PauseGame")                         \
    X(5, GUI_RandomNationalityHandler, RandomNationalityHandler, "RandomNationality") \
    X(6, GUI_RatingHandler, RatingHandler, "Rating")                                  \
    X(7, GUI_TryAndOfferHandler, TryAndOfferHandler, "TryAndOffer")                   \
    X(8, GUI_ReviveHandler, ReviveHandler, "RevivePopup")                             \
    X(9, GUI_EndGameV2Handler, EndGameV2Handler, "EndGameV2")                         \
    X(10, GUI_LoadingAdsHandler, LoadingAdsHandler, "LoadingAdsPopup")                \
    X(11, GUI_ShopHandler, ShopHandler, "ShopScreen")                                 \
    X(12, GUI_HomeHandler, HomeHandler, "HomeScreen")                                 \
    X(13, GUI_OfferProgressionHandler, OfferProgressionHandler, "OfferProgressionPopup") \
    X(14, GUI_MapOceanHandler, MapOceanHandler, "MapOcean")                           \
    X(15, GUI_IAPNoAdsConfirmHandler, IAPNoAdsConfirmHandler, "IAPNoAdsConfirmPopup") \
    X(16, GUI_NpcTutorialHandler, NpcTutorialHandler, "NpcTutorial")                  \
    X(17, GUI_IAPNoAdsBonusHandler, IAPNoAdsBonusHandler, "IAPNoAdsBonusPopup")       \
    X(18, GUI_SettingHandler, SettingHandler, "SettingPopup")                         \
    X(19, GUI_EndGameEndlessHandler, EndGameEndlessHandler, "EndGameEndless")         \
    X(20, GUI_BonusMiniFishHandler, BonusMiniFishHandler, "BonusMiniFishPopup")       \
    X(21, GUI_EndlessTutorialHandler, EndlessTutorialHandler, "EndlessTutorial")      \
    X(22, GUI_LeaderboardHandler, LeaderboardHandler, "LeaderboardPopup")             \
    X(23, GUI_ChangeLanguageHandler, ChangeLanguageHandler, "ChangeLanguage")         \
    X(24, GUI_QuitGameHandler, QuitGameHandler, "QuitGamePopup")                      \
    X(25, GUI_LobbyHandler, LobbyHandler, "LobbyScreen")                              \
    X(26, GUI_RoomHandler, RoomHandler, "RoomScreen")                                 \
    X(27, GUI_WaitingToPlayHandler, WaitingToPlayHandler, "WaitingToPlayPopup")       \
    X(28, GUI_OnlineTutorialHandler, OnlineTutorialHandler, "OnlineTutorialPopup")    \
    X(29, GUI_ChangeRegionHandler, ChangeRegionHandler, "ChangeRegionPopup")          \
    X(30, GUI_RequestNotificationHandler, RequestNotificationHandler, "RequestNotificationPopup") \
    X(31, GUI_DailyCollectCoinHandler, DailyCollectCoinHandler, "DailyCollectCoinPopup") \
    X(32, GUI_CoinCollectSuccessHandler, CoinCollectSuccessHandler, "CoinCollectSuccessPopup") \
    X(33, GUI_MessagePopupHandler, MessagePopupHandler, "MessagePopup")               \
    X(34, GUI_ChristmasEventHandler, ChristmasEventHandler, "ChristmasEvent")         \
    X(35, GUI_ChristmasTicketPopupHandler, ChristmasTicketPopupHandler, "ChrismasTicketPopup") \
    X(36, GUI_ChristmasHappyPopupHandler, ChristmasHappyPopupHandler, "ChrismasHappyPopup") \
    X(37, GUI_BuyIAPSuccessPopupHandler, BuyIAPSuccessPopupHandler, "BuyIAPSuccessPopup") \
    X(38, GUI_OfferEnergyHandler, OfferEnergyHandler, "OfferEnergyPopup")             \
    X(39, GUI_TimeoutHandler, TimeoutHandler, "Timeout")                              \
    X(40, GUI_LuckydrawHandler, LuckydrawHandler, "Luckydraw")                        \
    X(41, GUI_OfferPlayMiniGameHandler, OfferPlayMiniGameHandler, "OfferPlayMiniGame") \
    X(42, GUI_OfferMiniGameRewardHandler, OfferMiniGameRewardHandler, "OfferMiniGameReward") \
    X(43, GUI_OfferRetryMiniGameHandler, OfferRetryMiniGameGandler, "OfferRetryMiniGame") \
    X(44, GUI_TheFirstRarePopupHandler, TheFirstRarePopupHandler, "TheFirstRarePopup") \
    X(45, GUI_WellcomeNewbiePopupHandler, WellcomeNewbiePopupHandler, "WellcomeNewbiePopup") \
    X(46, GUI_MermaidMessageHandler, MermaidMessageHandler, "MermaidMessage")         \
    X(47, GUI_OfferLengendPackHandler, OfferLengendPackHandler, "OfferLengendPack")   \
    X(48, GUI_MegaPopupHandler, MegaPopupHandler, "MegaPopup")                        \
    X(49, GUI_CoinPackOfferHandler, CoinPackOfferHandler, "CoinPackOffer")            \
    X(50, GUI_RareElementalPopupHandler, RareElementalPopupHandler, "RareElementalPopup") \
    X(51, GUI_LegendElementalPopupHandler, LegendElementalPopupHandler, "LegendElementalPopup") \
    X(52, GUI_DeepBeastPopupHandler, DeepBeastPopupHandler, "DeepBeastPopup")         \
    X(53, GUI_ArmsOfGodPopupHandler, ArmsOfGodPopupHandler, "ArmsOfGodPopup")         \
    X(54, GUI_SnowMiraclePopupHandler, SnowMiraclePopupHandler, "SnowMiraclePopup")   \
    X(55, GUI_YinYangPopupHandler, YinYangPopupHandler, "YinYangPopup")               \
    X(56, GUI_MightyMarinePopupHandler, MightyMarinePopupHandler, "MightyMarinePopup") \
    X(57, GUI_OnlineOfferPopupHandler, OnlineOfferPopupHandler, "OnlineOfferPopup")   \
    X(58, GUI_ReviveCharmTrialHandler, ReviveCharmTrialHandler, "ReviveCharmTrial")   \
    X(59, GUI_ReviveCharmPopupHandler, ReviveCharmPopupHandler, "ReviveCharmPopup")   \
    X(60, GUI_WelcomeMidAntumnHandler, WelcomeMidAntumnHandler, "WelcomeMidAntumn")   \
    X(61, GUI_MidAutumnEventHandler, MidAutumnEventHandler, "MidAutumnEvent")         \
    X(62, GUI_MidAutumnTicketPopupHandler, MidAutumnTicketPopupHandler, "MidAutumnTicketPopup") \
    X(63, GUI_SharkjiraOfferHandler, SharkjiraOfferHandler, "SharkjiraOffer")         \
    X(64, GUI_TutorialCoinHandler, TutorialCoinHandler, "TutorialCoin")               \
    X(65, GUI_MapRelicMessageHandler, MapRelicMessageHandler, "MapRelicMessage")      \
    X(66, GUI_OfferLegendWeaponHandler, OfferLegendWeaponHandler, "OfferLegendWeapon") \
    X(67, GUI_FirstDiamondGiftHandler, FirstDiamondGiftHandler, "FirstDiamondGift")   \
    X(68, GUI_DiamondPackOfferHandler, DiamondPackOfferHandler, "DiamondPackOffer")   \
    X(69, GUI_EndMidAutumnHandler, EndMidAutumnHandler, "EndMidAutumn")               \
    X(70, GUI_XmasEventHandler, XmasEventHandler, "XmasEvent")                        \
    X(71, GUI_XmasTicketHandler, XmasTicketHandler, "XmasTicket")                     \
    X(72, GUI_ChoseBladeSnowBallHandler, ChoseBladeSnowBallHandler, "ChoseBladeSnowBall") \
    X(73, GUI_SnowBallTutorialHandler, SnowBallTutorialHandler, "SnowBallTutorial")   \
    X(74, GUI_BattlePassXmasTutorialHandler, BattlePassXmasTutorialHandler, "BattlePassXmasTutorial") \
    X(75, GUI_QmGmHandle, QmGmHandler, "QmGmUI")                                      \
    X(76, GUI_QmWelfarePopupHandle, QmWelfarePopupHandle, "QmWelfarePopup")

// Gives the ids a class scope, so they read as GUIName::GUI_HomeHandler yet remain plain ints that
// GUIScreens::Register, Find and DefaultDesc accept directly. A new screen belongs at the end of
// the table: the next row takes id 77 and Count becomes 78. Inserting a row in the middle would
// mean renumbering every later row, and any place that holds an id as a bare number would then
// point at another screen. The compiler rejects a repeated constant name, but it accepts a
// repeated or skipped id without a word.
class GUIName {
public:
// Uses only the first two columns. The controller column is a bare token that is dropped here, so
// no controller class has to be declared to include this header; an expansion that wants it as
// text must stringize it with #controller, whereas the view column is already a string literal.
// The semicolon belongs to the macro because the rows follow one another with no separator. The
// table is a single logical line joined by backslashes, so a // comment inside a row would swallow
// all the rows after it.
#define SKEWERSEA_GUI_ID(id, constant, controller, view) static constexpr int constant = id;
    // The first row becomes static constexpr int GUI_LoadingHandler = 0; and the last becomes
    // GUI_QmWelfarePopupHandle = 76. Being constant expressions, the results can serve as case
    // labels and array bounds, and as static constexpr members they need no definition in a source
    // file. Count below is a literal of its own and does not follow the table: 77 holds because
    // the ids run from 0 to 76, so a loop over all screens is id >= 0 && id < Count.
    SKEWERSEA_GUI_SCREENS(SKEWERSEA_GUI_ID)
#undef SKEWERSEA_GUI_ID

    static constexpr int Count = 77;

    // Class names of the controller and the view of an id; "" for an unknown id.
    static std::string_view HandlerClassName(int id);
    // A view name cannot be worked out from the constant or the controller, so look it up by id:
    // id 2 pairs EndGameHandler with "EndGameGUI", and id 8 pairs ReviveHandler with
    // "RevivePopup". The spellings are data, as in "ChrismasTicketPopup" for id 35, and changing
    // one changes the name that is answered. Test the result with empty() to catch an id outside
    // the table, and build a std::string from it before passing it to an interface that expects a
    // terminated C string.
    static std::string_view ViewClassName(int id);
};
