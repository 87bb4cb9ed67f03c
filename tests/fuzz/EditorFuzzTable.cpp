// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/extra/CFin.h"
#include "effects/extra/CRev.h"
#include "effects/mixdown/Fin.h"
#include "effects/mixdown/MixdownMode.h"
#include "effects/mixdown/MixdownReverb.h"
#include "effects/remix/Comb.h"
#include "effects/remix/Cry.h"
#include "effects/remix/Fpf.h"
#include "effects/remix/Iso.h"
#include "effects/remix/LoFi.h"
#include "effects/remix/Reso.h"
#include "effects/delay/ChoDly.h"
#include "effects/delay/Del.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/MDel.h"
#include "effects/delay/PanDel.h"
#include "effects/delay/Rhy.h"
#include "effects/extra/Er.h"
#include "effects/extra/Geq.h"
#include "effects/extra/Multi.h"
#include "effects/extra/Peq.h"
#include "effects/extra/Tap10.h"
#include "effects/extra/Tap20.h"
#include "effects/fx/Cho.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/Pha.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"
#include "effects/reverb/Hall.h"
#include "effects/sfx/Gate.h"
#include "effects/sfx/PitDel.h"
#include "effects/sfx/Ring.h"
#include "effects/sfx/Rot.h"
#include "effects/sfx/Trip.h"
#include "effects/sfx/Voc.h"

namespace klv::fuzz {

namespace {

using Table = const std::vector<editor::ParamDesc>&;
// Ties each editor unit to a function that returns its parameter descriptors, for the fuzz target
// to find which effect types it can load and print. A row holds a plain function pointer that
// takes no arguments, and most units have a params function that fits as it is. Those of mixverb
// and mixmode take a kind, so small templates fix the kind at compile time and give each one a
// function of its own. The rows are built on the first call and then shared by reference.
template <mixverb::Kind K> Table mixverbParams() { return mixverb::params(K); }
// CompLim, MicSim and CabiSim share one params function, and each instance passes its own kind. A
// lambda that captured the kind could not be stored in the row's plain function pointer.
template <mixmode::Kind K> Table mixmodeParams() { return mixmode::params(K); }

} // namespace

// The fuzz target keeps pointers to these rows, so the vector must stay in place and unchanged for
// the whole run. A unit with no row is passed over without a message, while a row whose unit has
// no print function stops the run. Two rows for one unit would list its types twice.
const std::vector<EditorRow>& editorRows() {
    // Built once, on the first call, storing only the addresses of the params functions without
    // calling them. A new row whose unit serves some type lengthens the list that the target
    // indexes with choice % size, so a saved input may then pick another type: choice 123 takes
    // entry 23 of 50, but entry 19 of 52.
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
        {.unit = EditorUnit::Fin, .params = &fin::params},
        {.unit = EditorUnit::Pow, .params = &mixverbParams<mixverb::Kind::PowerBoost>},
        {.unit = EditorUnit::Wide, .params = &mixverbParams<mixverb::Kind::WideImage>},
        {.unit = EditorUnit::Boost, .params = &mixverbParams<mixverb::Kind::BoostEq>},
        {.unit = EditorUnit::Vocal, .params = &mixverbParams<mixverb::Kind::VocalPrs>},
        {.unit = EditorUnit::Comp, .params = &mixmodeParams<mixmode::Kind::CompLim>},
        {.unit = EditorUnit::Mic, .params = &mixmodeParams<mixmode::Kind::MicSim>},
        {.unit = EditorUnit::Cabi, .params = &mixmodeParams<mixmode::Kind::CabiSim>},
        {.unit = EditorUnit::Voc, .params = &voc::params},
        {.unit = EditorUnit::Ring, .params = &ring::params},
        {.unit = EditorUnit::Trip, .params = &trip::params},
        {.unit = EditorUnit::PitDel, .params = &pitdel::params},
        {.unit = EditorUnit::Rot, .params = &rot::params},
        {.unit = EditorUnit::Gate, .params = &gate::params},
        {.unit = EditorUnit::LoFi, .params = &lofi::params},
        {.unit = EditorUnit::Iso, .params = &iso::params},
        {.unit = EditorUnit::Comb, .params = &comb::params},
        {.unit = EditorUnit::Cry, .params = &cry::params},
        {.unit = EditorUnit::Reso, .params = &reso::params},
        {.unit = EditorUnit::Fpf, .params = &fpf::params},
        {.unit = EditorUnit::Del, .params = &del::params},
        {.unit = EditorUnit::MDel, .params = &mdel::params},
        {.unit = EditorUnit::PanDel, .params = &pandel::params},
        {.unit = EditorUnit::Rhy, .params = &rhy::params},
        {.unit = EditorUnit::ChoDly, .params = &chodly::params},
        {.unit = EditorUnit::DelFla, .params = &delfla::params},
        {.unit = EditorUnit::DelRev, .params = &delrev::params},
        {.unit = EditorUnit::Geq, .params = &geq::params},
        {.unit = EditorUnit::Peq, .params = &peq::params},
        {.unit = EditorUnit::Pitch, .params = &pitch::params},
        {.unit = EditorUnit::Cho, .params = &cho::params},
        {.unit = EditorUnit::Flg, .params = &fla::params},
        {.unit = EditorUnit::Pha, .params = &pha::params},
        {.unit = EditorUnit::Trm, .params = &trm::params},
        {.unit = EditorUnit::ChoRev, .params = &chorev::params},
        {.unit = EditorUnit::FlaRev, .params = &flarev::params},
        {.unit = EditorUnit::Tap20, .params = &tap20::params},
        {.unit = EditorUnit::Tap10, .params = &tap10::params},
        {.unit = EditorUnit::Multi, .params = &multi::params},
        {.unit = EditorUnit::Er, .params = &er::params},
        {.unit = EditorUnit::CRev, .params = &crev::params},
        {.unit = EditorUnit::CFin, .params = &cfin::params},
    };
    return rows;
}

} // namespace klv::fuzz
