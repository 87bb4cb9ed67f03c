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

void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    registry.add(EditorUnit::Hall, std::make_unique<THallWin>(host));
    registry.add(EditorUnit::Del, std::make_unique<TDelWin>(host));
    registry.add(EditorUnit::MDel, std::make_unique<TMDelWin>(host));
    registry.add(EditorUnit::PanDel, std::make_unique<TPanDelWin>(host));
    registry.add(EditorUnit::Rhy, std::make_unique<TRhyWin>(host));
    registry.add(EditorUnit::ChoDly, std::make_unique<TChoDlyWin>(host));
    registry.add(EditorUnit::DelFla, std::make_unique<TDelFlaWin>(host));
    registry.add(EditorUnit::DelRev, std::make_unique<TDelRevWin>(host));
    registry.add(EditorUnit::Fin, std::make_unique<TFinWin>(host));
    registry.add(EditorUnit::Pow, std::make_unique<TPowWin>(host));
    registry.add(EditorUnit::Wide, std::make_unique<TWideWin>(host));
    registry.add(EditorUnit::Boost, std::make_unique<TBoostWin>(host));
    registry.add(EditorUnit::Vocal, std::make_unique<TVocalWin>(host));
    registry.add(EditorUnit::Comp, std::make_unique<TCompWin>(host));
    registry.add(EditorUnit::Mic, std::make_unique<TMicWin>(host));
    registry.add(EditorUnit::Cabi, std::make_unique<TCabiWin>(host));
    registry.add(EditorUnit::Voc, std::make_unique<TVocWin>(host));
    registry.add(EditorUnit::Ring, std::make_unique<TRingWin>(host));
    registry.add(EditorUnit::Trip, std::make_unique<TTripWin>(host));
    registry.add(EditorUnit::PitDel, std::make_unique<TPitDelWin>(host));
    registry.add(EditorUnit::Rot, std::make_unique<TRotWin>(host));
    registry.add(EditorUnit::Gate, std::make_unique<TGateWin>(host));
    registry.add(EditorUnit::LoFi, std::make_unique<TLoFiWin>(host));
    registry.add(EditorUnit::Iso, std::make_unique<TIsoWin>(host));
    registry.add(EditorUnit::Comb, std::make_unique<TCombWin>(host));
    registry.add(EditorUnit::Cry, std::make_unique<TCryWin>(host));
    registry.add(EditorUnit::Reso, std::make_unique<TResoWin>(host));
    registry.add(EditorUnit::Fpf, std::make_unique<TFpfWin>(host));
    registry.add(EditorUnit::Geq, std::make_unique<TGeqWin>(host));
    registry.add(EditorUnit::Peq, std::make_unique<TPeqWin>(host));
    registry.add(EditorUnit::Pitch, std::make_unique<TPitchWin>(host));
    registry.add(EditorUnit::Cho, std::make_unique<TChoWin>(host));
    registry.add(EditorUnit::Flg, std::make_unique<TFlgWin>(host));
    registry.add(EditorUnit::Pha, std::make_unique<TPhaWin>(host));
    registry.add(EditorUnit::Trm, std::make_unique<TTrmWin>(host));
    registry.add(EditorUnit::ChoRev, std::make_unique<TChoRevWin>(host));
    registry.add(EditorUnit::FlaRev, std::make_unique<TFlaRevWin>(host));
    registry.add(EditorUnit::Tap20, std::make_unique<TTap20Win>(host));
    registry.add(EditorUnit::Tap10, std::make_unique<TTap10Win>(host));
    registry.add(EditorUnit::Multi, std::make_unique<TMultiWin>(host));
    registry.add(EditorUnit::Er, std::make_unique<TErWin>(host));
    registry.add(EditorUnit::CRev, std::make_unique<TCRevWin>(host));
    registry.add(EditorUnit::CFin, std::make_unique<TCFinWin>(host));
}

} // namespace klv
