#pragma once

#include "design_place.h"

namespace mnx {

// The main window's fixed controls. The places that follow the window's size
// are the layout's.
inline constexpr std::array<DesignPlace, 28> kForm1DesignPlaces{{
    {"Label1", {120, 516, 492, 252}},
    {"Label2", {120, 876, 492, 252}},
    {"txtStartX", {720, 480, 852, 288}},
    {"txtStartY", {720, 840, 852, 288}},
    {"Label3", {1692, 516, 732, 252}},
    {"Label4", {1692, 876, 852, 252}},
    {"txtEndeX", {2400, 480, 852, 288}},
    {"txtEndeY", {2400, 840, 852, 288}},
    {"chkLogX", {3360, 528, 612, 252}},
    {"chkLogY", {3360, 852, 612, 252}},
    {"txtFormatX", {4020, 516, 1212, 288}},
    {"txtFormatY", {4020, 828, 1212, 288}},
    {"Label5", {5280, 480, 1095, 735}},
    {"chkAchsenVerstecken", {2400, 1248, 2052, 372}},
    {"PicAchsen", {4200, 1200, 375, 330}},
    {"picHelp", {4680, 1200, 375, 330}},
    {"picSEM", {5160, 1200, 375, 330}},
    {"frameSem", {6480, 480, 1575, 1455}},
    {"Label10", {120, 240, 1335, 495}},
    {"Label12", {120, 720, 615, 195}},
    {"txtWinkel", {120, 960, 375, 285}},
    {"Label11", {840, 720, 615, 195}},
    {"lblKomp", {825, 1020, 615, 195}},
    {"lblCoords", {120, 1680, 84, 240}},
    {"txtCoords", {120, 2280, 150, 288}},
    {"cmdAdd", {120, 240, 612, 252}},
    {"cmdCls", {840, 252, 372, 252}},
    {"cmdCopy", {1320, 240, 492, 252}},
}};

}  // namespace mnx
