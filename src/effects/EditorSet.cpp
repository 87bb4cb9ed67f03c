// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"
#include "effects/delay/ChoDlyWin.h"
#include "effects/delay/DelFlaWin.h"
#include "effects/delay/DelRevWin.h"
#include "effects/delay/DelWin.h"
#include "effects/delay/MDelWin.h"
#include "effects/delay/PanDelWin.h"
#include "effects/delay/RhyWin.h"
#include "effects/extra/ErWin.h"
#include "effects/extra/CFinWin.h"
#include "effects/extra/CRevWin.h"
#include "effects/extra/GeqWin.h"
#include "effects/extra/MultiWin.h"
#include "effects/extra/PeqWin.h"
#include "effects/extra/Tap10Win.h"
#include "effects/extra/Tap20Win.h"
#include "effects/mixdown/FinWin.h"
#include "effects/mixdown/MixdownModeWin.h"
#include "effects/mixdown/MixdownReverbWin.h"
#include "effects/remix/CombWin.h"
#include "effects/remix/CryWin.h"
#include "effects/remix/FpfWin.h"
#include "effects/remix/IsoWin.h"
#include "effects/remix/LoFiWin.h"
#include "effects/remix/ResoWin.h"
#include "effects/reverb/HallWin.h"
#include "effects/sfx/GateWin.h"
#include "effects/sfx/PitDelWin.h"
#include "effects/sfx/RingWin.h"
#include "effects/sfx/RotWin.h"
#include "effects/sfx/TripWin.h"
#include "effects/sfx/VocWin.h"
#include "effects/fx/ChoRevWin.h"
#include "effects/fx/ChoWin.h"
#include "effects/fx/FlaRevWin.h"
#include "effects/fx/FlaWin.h"
#include "effects/fx/PhaWin.h"
#include "effects/fx/PitchWin.h"
#include "effects/fx/TrmWin.h"

#include <memory>

namespace klv {

namespace {

// The form of `unit`, built when first asked for.
template <class Form> void add(EditorRegistry& registry, EditorUnit unit, EditorHost& host) {
    // Only a factory is stored here; its body runs later, inside EditorRegistry::form(). The host
    // is captured by reference, so it must still exist when a form is first asked for, which can
    // be long after createEditorForms has returned. The unit is copied, because the parameter is
    // gone by then.
    registry.add(unit, [&host, unit] {
        auto form = std::make_unique<Form>(host);
        // Done on the concrete form before the registry receives it, so no caller sees a form
        // without this setting. It happens once per built form.
        form->showHandOverGraphs(handOverGraphs(unit));
        // The registry holds pointers to TEditorForm, so each Form given to this template has to
        // derive from it for the returned pointer to convert.
        return form;
    });
}

} // namespace

// Fills the registry without building a form. The order of the lines has no effect, since the unit
// picks the slot. For Hall, the first form(EditorUnit::Hall) call makes a THallWin and keeps it;
// the second returns that same object. Calling this function again would drop the forms built so
// far.
void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    add<THallWin>(registry, EditorUnit::Hall, host);
    add<TDelWin>(registry, EditorUnit::Del, host);
    add<TMDelWin>(registry, EditorUnit::MDel, host);
    add<TPanDelWin>(registry, EditorUnit::PanDel, host);
    add<TRhyWin>(registry, EditorUnit::Rhy, host);
    add<TChoDlyWin>(registry, EditorUnit::ChoDly, host);
    add<TDelFlaWin>(registry, EditorUnit::DelFla, host);
    add<TDelRevWin>(registry, EditorUnit::DelRev, host);
    add<TFinWin>(registry, EditorUnit::Fin, host);
    // Pow, Wide, Boost and Vocal each have their own form class, although printFunction gives them
    // one common print function.
    add<TPowWin>(registry, EditorUnit::Pow, host);
    add<TWideWin>(registry, EditorUnit::Wide, host);
    add<TBoostWin>(registry, EditorUnit::Boost, host);
    add<TVocalWin>(registry, EditorUnit::Vocal, host);
    add<TCompWin>(registry, EditorUnit::Comp, host);
    add<TMicWin>(registry, EditorUnit::Mic, host);
    add<TCabiWin>(registry, EditorUnit::Cabi, host);
    add<TVocWin>(registry, EditorUnit::Voc, host);
    add<TRingWin>(registry, EditorUnit::Ring, host);
    add<TTripWin>(registry, EditorUnit::Trip, host);
    add<TPitDelWin>(registry, EditorUnit::PitDel, host);
    add<TRotWin>(registry, EditorUnit::Rot, host);
    add<TGateWin>(registry, EditorUnit::Gate, host);
    add<TLoFiWin>(registry, EditorUnit::LoFi, host);
    add<TIsoWin>(registry, EditorUnit::Iso, host);
    add<TCombWin>(registry, EditorUnit::Comb, host);
    add<TCryWin>(registry, EditorUnit::Cry, host);
    add<TResoWin>(registry, EditorUnit::Reso, host);
    add<TFpfWin>(registry, EditorUnit::Fpf, host);
    add<TGeqWin>(registry, EditorUnit::Geq, host);
    add<TPeqWin>(registry, EditorUnit::Peq, host);
    add<TPitchWin>(registry, EditorUnit::Pitch, host);
    add<TChoWin>(registry, EditorUnit::Cho, host);
    add<TFlgWin>(registry, EditorUnit::Flg, host);
    add<TPhaWin>(registry, EditorUnit::Pha, host);
    add<TTrmWin>(registry, EditorUnit::Trm, host);
    add<TChoRevWin>(registry, EditorUnit::ChoRev, host);
    add<TFlaRevWin>(registry, EditorUnit::FlaRev, host);
    add<TTap20Win>(registry, EditorUnit::Tap20, host);
    add<TTap10Win>(registry, EditorUnit::Tap10, host);
    add<TMultiWin>(registry, EditorUnit::Multi, host);
    add<TErWin>(registry, EditorUnit::Er, host);
    add<TCRevWin>(registry, EditorUnit::CRev, host);
    // The units listed here are the same ones that have a case in printFunction. A new editor
    // needs an entry in both places: without this one it has no panel, without the other its
    // patches print no parameter lines.
    add<TCFinWin>(registry, EditorUnit::CFin, host);
}

} // namespace klv
