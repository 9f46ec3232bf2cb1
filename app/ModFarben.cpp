#include "app/ModFarben.h"

#include "core/Canvas.h"

namespace ModContCls {

void FarbenInit()
{
    static const int tab[26][3] = {
        {255, 255, 0},   {0, 255, 0},     {0, 204, 0},     {0, 153, 0},     {0, 102, 0},
        {0, 255, 255},   {0, 204, 255},   {0, 153, 255},   {0, 102, 255},   {0, 51, 255},
        {255, 153, 0},   {255, 102, 0},   {255, 51, 0},    {192, 0, 0},     {153, 0, 0},
        {255, 153, 255}, {255, 102, 255}, {255, 51, 255},  {255, 0, 204},   {204, 51, 153},
        {0, 255, 153},   {0, 204, 153},   {0, 153, 153},   {102, 102, 153}, {153, 0, 204},
        {112, 112, 112},
    };
    ModZeich::FarbTab.clear();
    for (const auto& c : tab)
        ModZeich::FarbTab.emplace_back(c[0], c[1], c[2]);

    ModDiverses::PinFillCol = {QColor(192, 192, 192), QColor(128, 255, 128), QColor(240, 240, 240)};
    // Alpha 254 on the scale where 255 is fully transparent.
    ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
}

}
