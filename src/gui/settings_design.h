#pragma once

#include "design_place.h"

namespace mnx {

// The settings window's fixed controls. The samples, swatches and pointer
// pictures are placed in rows by the builder.
inline constexpr std::array<DesignPlace, 18> kSettingsDesignPlaces{{
    {"Frame1", {240, 360, 7932, 2655}},
    {"Label(2)", {252, 420, 1692, 252}},
    {"Label(3)", {240, 768, 1692, 252}},
    {"Label(0)", {240, 1116, 1812, 252}},
    {"Label(4)", {240, 1920, 1815, 255}},
    {"txtAchsendicke", {2040, 360, 1695, 285}},
    {"txtAchsenfarbe", {2040, 720, 1695, 285}},
    {"txtMausCursorBild", {2040, 1080, 1695, 285}},
    {"txtMausCursorAchsen", {2040, 1800, 1695, 285}},
    {"cmdStandard", {2040, 2280, 3135, 255}},
    {"Frame2", {240, 3120, 7932, 4935}},
    {"Label(6)", {1080, 360, 5532, 732}},
    {"Label(5)", {4200, 1080, 2892, 372}},
    {"Label(1)", {1080, 1200, 2895, 375}},
    {"ImgXgleichY", {1080, 1560, 2340, 2340}},
    {"ImgYgleichX", {4440, 1560, 2325, 2340}},
    {"chkBildStretch", {240, 4080, 2055, 375}},
    {"cmdAchsenHerstelen", {240, 4560, 3135, 252}},
}};

}  // namespace mnx
