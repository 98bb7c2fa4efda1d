/*
 * Gives tests one spelling for each widget path in a line panel, so a renamed object is changed in
 * one place.
 */
#pragma once
// Paths inside a line detail panel ("PLinePanel", "PLinePanelSE"), for UiDriver::Find below the
// panel's object.
namespace line_panel_paths {
inline constexpr const char* kLevelButton = "Board/go_ptTab/LvBlock/go_lv_BtnSJ";
inline constexpr const char* kTimeButton = "Board/go_ptTab/StBlock/go_st_BtnSJ";
inline constexpr const char* kUnitsButton = "Board/go_ptTab/SlBlock/go_sl_BtnJZ";
inline constexpr const char* kLeftArrow = "Board/BotBar/go_bot_LeftArrow";
inline constexpr const char* kRightArrow = "Board/BotBar/go_bot_RightArrow";
inline constexpr const char* kArrowLabel = "Board/BotBar/go_txt_qw";
inline constexpr const char* kClose = "Board/Header/btn_close";
// This button lies under go_ptTab and its counterpart kPageNormalTab under go_yjTab, so each is
// looked up in its own branch, even though both switch tabs on the same board.
inline constexpr const char* kPermanentTab = "Board/go_ptTab/Tabs/btn_yjTab";
inline constexpr const char* kPage = "Board/go_yjTab";
inline constexpr const char* kPageNormalTab = "Board/go_yjTab/Tabs/btn_ptTab";
inline constexpr const char* kTraderButton = "Board/go_yjTab/Trader/go_zy_sjBtn";
inline constexpr const char* kTechnicianButton = "Board/go_yjTab/Technician/go_zj_sjBtn";
}  // namespace line_panel_paths
