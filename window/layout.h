#pragma once
// The main window's fixed layout, in pixels of the client area.
#include <cstdint>

#include "toolkit/toolkit.h"

namespace plumetta::layout {

inline constexpr const char* kCaption = "Plumetta2";
inline constexpr int kClientWidth = 819;
inline constexpr int kClientHeight = 523;

inline constexpr int kCourtX = 8;
inline constexpr int kCourtY = 0;
inline constexpr int kCourtWidth = 800;
inline constexpr int kCourtHeight = 500;
inline constexpr int kBackWidth = 933;
inline constexpr int kBackHeight = 595;
inline constexpr int kCharWidth = 120;
inline constexpr int kCharHeight = 200;
// Windows' standard scroll-bar and window-text colours.
inline constexpr uint32_t kCourtBackColour = 0xC8C8C8;
inline constexpr uint32_t kCourtForeColour = 0x000000;

inline constexpr int kTimerIntervalMs = 10;

struct LabelPlace {
    LabelId id;
    const char* name;
    int x, y, width, height;
    const char* caption;
};
// Label3, Label2, Label4, Label1: the computer's marker and score, then the player's.
inline constexpr LabelPlace kLabels[] = {
    {LabelId::Label3, "Label3", 168, 504, 33, 17, "serve"},
    {LabelId::Label2, "Label2", 216, 504, 49, 17, "Label2"},
    {LabelId::Label4, "Label4", 472, 504, 33, 17, "serve"},
    {LabelId::Label1, "Label1", 512, 504, 43, 23, "Label1"},
};

inline constexpr const char* kMenuPlay = "試合";
inline constexpr const char* kMenuKnock = "ノック";
inline constexpr const char* kPlay0 = "リセットして開始";
inline constexpr const char* kPlay1 = "一時休止";
inline constexpr const char* kMenu0 = "打つ";
inline constexpr const char* kMenu1 = "打つ＋移動";
inline constexpr const char* kMenu2 = "打つ＋軌道";
inline constexpr const char* kMenu3 = "打つ＋軌道＋移動";

}  // namespace plumetta::layout
