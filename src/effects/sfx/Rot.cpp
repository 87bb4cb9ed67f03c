#include "effects/sfx/Rot.h"

namespace klv::rot {

const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 99, .params = {0, 30, 10, 0}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    static const std::vector<editor::ParamDesc> table = {
        {.name = "DrEdit", .byte = kDriveByte, .offset = 1, .min = 1, .max = 11, .x = 115, .y = 14, .w = 22, .h = 20,
         .print = "    Edit 1  : Drive %2u\n"},
        {.name = "Sp1Edit", .byte = kSpeed1Byte, .offset = 1, .min = 1, .max = 50, .x = 116, .y = 40, .w = 22,
         .h = 20, .print = "    Edit 2  : Speed 1 %2u\n"},
        {.name = "Sp2Edit", .byte = kSpeed2Byte, .offset = 1, .min = 1, .max = 50, .x = 282, .y = 40, .w = 22,
         .h = 20, .print = "    Edit 3  : Speed 2 %2u\n"},
        // Shown, the byte keeps its lowest bit; printed, any byte but 0 is speed 2.
        {.name = "SpeedSelect", .byte = kSelectByte, .kind = ControlKind::Radio,
         .choices = {{.name = "Sel1Btn", .code = 0, .x = 152, .y = 98, .w = 23, .h = 23,
                      .print = "    Edit 4  : Speed Select Speed 1 (S1) \n"},
                     {.name = "Sel2Btn", .code = 1, .x = 153, .y = 72, .w = 23, .h = 23,
                      .print = "    Edit 4  : Speed Select Speed 2 (S2) \n"}},
         .look = editor::ChoiceLook::LitButtons, .fallback = 1, .loadMask = 1},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printTable(out, params(), patch); }

} // namespace klv::rot
