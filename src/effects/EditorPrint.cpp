// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorPrint.h"

#include "effects/delay/ChoDly.h"
#include "effects/delay/Del.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/MDel.h"
#include "effects/delay/PanDel.h"
#include "effects/delay/Rhy.h"
#include "effects/extra/Er.h"
#include "effects/extra/CFin.h"
#include "effects/extra/CRev.h"
#include "effects/extra/Geq.h"
#include "effects/extra/Multi.h"
#include "effects/extra/Peq.h"
#include "effects/extra/Tap10.h"
#include "effects/extra/Tap20.h"
#include "effects/mixdown/Fin.h"
#include "effects/mixdown/MixdownMode.h"
#include "effects/mixdown/MixdownReverb.h"
#include "effects/reverb/Hall.h"
#include "effects/remix/Comb.h"
#include "effects/remix/Cry.h"
#include "effects/remix/Fpf.h"
#include "effects/remix/Iso.h"
#include "effects/remix/LoFi.h"
#include "effects/remix/Reso.h"
#include "effects/sfx/Gate.h"
#include "effects/sfx/PitDel.h"
#include "effects/sfx/Ring.h"
#include "effects/sfx/Rot.h"
#include "effects/sfx/Trip.h"
#include "effects/sfx/Voc.h"
#include "effects/fx/Cho.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/Pha.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"

#include <sstream>

namespace klv {

// Turns a patch into the text lines of its parameters. parameterText collects in a string what
// printParameters writes to a stream; printParameters looks up the patch's bank and type, and the
// unit found there picks the print function here. That function is handed the stream and the
// patch, but not the unit. No state is kept between calls, and a null from either lookup ends the
// path with nothing written.
PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    case EditorUnit::Del: return &del::print;
    case EditorUnit::MDel: return &mdel::print;
    case EditorUnit::PanDel: return &pandel::print;
    case EditorUnit::Rhy: return &rhy::print;
    case EditorUnit::ChoDly: return &chodly::print;
    case EditorUnit::DelFla: return &delfla::print;
    case EditorUnit::DelRev: return &delrev::print;
    case EditorUnit::Fin: return &fin::print;
    // Four units share one print function. It receives only the stream and the patch, so any
    // difference between their lines has to come from the patch itself.
    case EditorUnit::Pow:
    case EditorUnit::Wide:
    case EditorUnit::Boost:
    case EditorUnit::Vocal: return &mixverb::print;
    case EditorUnit::Comp: return &mixmode::printCompLim;
    case EditorUnit::Mic: return &mixmode::printMicSim;
    case EditorUnit::Cabi: return &mixmode::printCabiSim;
    case EditorUnit::Voc: return &voc::print;
    case EditorUnit::Ring: return &ring::print;
    case EditorUnit::Trip: return &trip::print;
    case EditorUnit::PitDel: return &pitdel::print;
    case EditorUnit::Rot: return &rot::print;
    case EditorUnit::Gate: return &gate::print;
    case EditorUnit::LoFi: return &lofi::print;
    case EditorUnit::Iso: return &iso::print;
    case EditorUnit::Comb: return &comb::print;
    case EditorUnit::Cry: return &cry::print;
    case EditorUnit::Reso: return &reso::print;
    case EditorUnit::Fpf: return &fpf::print;
    case EditorUnit::Geq: return &geq::print;
    case EditorUnit::Peq: return &peq::print;
    case EditorUnit::Pitch: return &pitch::print;
    case EditorUnit::Cho: return &cho::print;
    case EditorUnit::Flg: return &fla::print;
    case EditorUnit::Pha: return &pha::print;
    case EditorUnit::Trm: return &trm::print;
    case EditorUnit::ChoRev: return &chorev::print;
    case EditorUnit::FlaRev: return &flarev::print;
    case EditorUnit::Tap20: return &tap20::print;
    case EditorUnit::Tap10: return &tap10::print;
    case EditorUnit::Multi: return &multi::print;
    case EditorUnit::Er: return &er::print;
    case EditorUnit::CRev: return &crev::print;
    case EditorUnit::CFin: return &cfin::print;
    // A unit added to the enum without a case above ends here too, so its patches print no lines
    // until a case is added.
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    // Has to come before info->Unit is read, because the lookup has no entry for some bank and
    // type pairs.
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

std::string parameterText(const PatchData& patch) {
    // The stream is new for each call, so no formatting flags or text from an earlier patch carry
    // over. An empty string comes back when no print function was found.
    std::ostringstream out;
    printParameters(out, patch);
    return out.str();
}

} // namespace klv
