// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectTypeTable.h"

#include <array>

namespace klv {

namespace {

// Holds the banks and effect types as two constant tables and answers lookups by bank and type
// number. effectType turns the number pair into one index into kTypes after checking both, and
// typeName relies on that check; bankName and bankHelp check the bank themselves and read kBanks.
// handOverGraphs works the other way round, scanning the front of kTypes for an editor unit, so
// row order decides its answer too. Nothing writes to the tables after compilation, so the lookups
// need no setup and no order of calls.
struct BankText {
    const char* name;
    // Both help strings of a row start with "|". Keep that mark in a new text, since bankHelp
    // hands the string on unchanged and nothing here adds it.
    const char* helpEn;
    const char* helpJa;
};

// A row's place is its bank number: REVERB is 0 and EXTRA is 6, the value of kExtraBank. The size
// comes from kBankCount, so a surplus row fails to compile, but a missing one compiles and leaves
// null pointers at the end, from which bankName must not build a string.
constexpr std::array<BankText, kBankCount> kBanks = {{
    {"REVERB", "|This Bank is collection of reverb effects.", "|リバーブ系エフェクトを集めたバンクです"},
    {"DELAY", "|This bank is collection of stand-alone delay effects and combined delay effects.",
     "|単体ディレイとディレイ複合エフェクトを集めたバンクです"},
    {"EFFECTS", "|This bank is collection of single modulation effects and combined modulation effects.",
     "|単体モジュレーションとモジュレーション複合エフェクトを集めたバンクです"},
    {"SFX", "|This bank is collection of special effects.", "|特殊エフェクトを集めたバンクです"},
    {"RE-MIX", "|This bank is collection of effects for processing stereo source.",
     "|ステレオソースを加工するエフェクトを集めたバンクです"},
    {"MIXDOWN", "|This bank is collection of effects for performing mixdown.",
     "|楽曲全体にかけて音質や雰囲気を変えるエフェクトなどを集めたバンクです"},
    {"EXTRA", "|This bank is collection of effects to be able to edit more detail.",
     "|音作りを楽しめるエフェクトを集めたバンクです"},
}};

// Rows stand in bank order, eight to a bank, and the place is the only link between a type and its
// number: DIMENSION is row 29, hence bank 3, type 5. Inserting or moving a row renumbers those it
// displaces and may carry a unit across row 32, the border handOverGraphs uses. Several rows may
// name one unit, as LPF, BPF and HPF do with Fpf, so a unit does not lead back to a single type.
// Only ST DLY, MN DLY and PAN DLY set the last field, HasTempoSync.
constexpr std::array<EffectTypeInfo, kEffectTypeCount> kTypes = {{
    {"HALL", "|These effects simulate the reverb in various types of medium to large size buildings.",
     "|さまざまな建物の残響を再現するエフェクトです", 4, EditorUnit::Hall, false},
    {"ROOM", "|These effects simulate the reverb in various types of interiot spaces, ranging from small rooms to large clubs.",
     "|小さな部屋から大きなクラブまで、部屋の残響をシミュレートしたエフェクトです", 4, EditorUnit::Hall, false},
    {"PLATE", "|These effects simulate the so-called \"plate reverb\" sound.",
     "|プレートリバーブのシミュレーションです", 4, EditorUnit::Hall, false},
    {"VOCAL", "|Reverb effects best suited for vocals and narration.",
     "|ボーカルやナレーションに最適なリバーブです", 4, EditorUnit::Hall, false},
    {"AMBIENCE", "|These effects lend a natural sounding ambience to the sound source.",
     "|音源に自然なアンビエンスを加えるエフェクトです", 4, EditorUnit::Hall, false},
    {"PERCUSSION", "|These effects are most suitable for drums and percussion.",
     "|ドラム／パーカッションに最適なリバーブです", 4, EditorUnit::Hall, false},
    {"ENSEMBLE", "|These effects are best for ensemble sections such as strings or brass.",
     "|ストリングスやブラスセクションなどのアンサンブルサウンドに向いたリバーブです", 4, EditorUnit::Hall, false},
    {"POWER", "|These effects add a feeling of power and energy to sound sources.",
     "|音源にパワー感を与えるエフェクトです", 4, EditorUnit::Hall, false},
    {"ST DLY", "|Stereo delay with a delay time of max. 1486msec.",
     "|ディレイタイム最大1486msecのステレオディレイです", 8, EditorUnit::Del, true},
    {"MN DLY", "|Monaural delay with a delay time of max. 2972msec.",
     "|ディレイタイム最大2972msecのモノラルディレイです", 8, EditorUnit::MDel, true},
    {"PAN DLY", "|Monaural delay with auto-panning.",
     "|モノラルディレイのディレイ音にオートパン効果がかかるエフェクトです", 8, EditorUnit::PanDel, true},
    {"RHYTHM", "|Delaytime can be set by BPM and note length.",
     "|ディレイタイムをＢＰＭと音符により設定できるモノラルディレイです", 8, EditorUnit::Rhy, false},
    {"CHO+DLY", "|This is an in-series combination of chorus and delay.",
     "|コーラスとディレイの直列エフェクトです", 4, EditorUnit::ChoDly, false},
    {"DLY+FLG", "|This is an in-series combination of delay and flanger.",
     "|ディレイとフランジャーの直列エフェクトです", 8, EditorUnit::DelFla, false},
    {"DLY+REV", "|This is an in-series combination of delay and reverb.",
     "|ディレイとリバーブの直列エフェクトです", 4, EditorUnit::DelRev, false},
    {"DLY/REV", "|This is a parallel combination of delay(left) and reverb(right).",
     "|左チャンネルにはディレイ、右チャンネルにはリバーブがかかる並列エフェクトです", 4, EditorUnit::DelRev, false},
    {"PITCH", "|Stereo pitch shifter which adds a pitch-shifted component to the original sound.",
     "|ピッチをずらしたエフェクト音を原音に加えるステレオピッチシフターです", 4, EditorUnit::Pitch, false},
    {"CHORUS", "|A stereo chorus with three voices per channel.",
     "|各チャンネル３ボイスのステレオコーラスです", 4, EditorUnit::Cho, false},
    {"FLANGER", "|Stereo flanger with a wide range.",
     "|広範囲にかかるステレオフランジャーです", 8, EditorUnit::Flg, false},
    {"PHASER", "|Stereo phaser with pronounced fluctuation.",
     "|深いうねりが得られるステレオフェイザーです", 8, EditorUnit::Pha, false},
    {"TRM-PAN", "|Effect ranging from treomolo to auto-panning.",
     "|トレモロからオートパンまで変化するエフェクトです", 8, EditorUnit::Trm, false},
    {"CHO+REV", "|This is an in-series combination of chorus and reverb.",
     "|コーラスとリバーブの直列エフェクトです", 8, EditorUnit::ChoRev, false},
    {"FLG+REV", "|This is an in-series combination of flanger and reverb.",
     "|フランジャーとリバーブの直列エフェクトです", 8, EditorUnit::FlaRev, false},
    {"FLG/REV", "|This is a parallel combination of flanger(left) and reverb(right).",
     "|左チャンネルにフランジャー、右チャンネルにリバーブがかかる並列エフェクトです", 8, EditorUnit::FlaRev, false},
    {"VOCODER", "|10-band type or 18-band type can be selected.",
     "|INPUT L端子に入力されたシンセ音をMIC IN端子に入力された声でコントロールするボコーダーです", 4, EditorUnit::Voc, false},
    {"RING-MOD", "|This is a ring modulator with short delay.",
     "|ショートディレイ付きリングモジュレーターです", 4, EditorUnit::Ring, false},
    {"TIME TRIP", "|This effect varies the delay time according to the intensity of the input signal.",
     "|入力の強弱に応じてディレイタイムが変化するエフェクトです", 4, EditorUnit::Trip, false},
    {"PIT-DLY", "|This is an effect with a pitch shifter integrated in the feedback loop.",
     "|ディレイのフィードバックループにピッチシフターが組み込まれたエフェクトです", 4, EditorUnit::PitDel, false},
    {"ROTARY", "|Simulates a rotary speaker where the speaker is turned by mechanical means.",
     "|スピーカーを回転させるロータリースピーカーのシミュレーションです", 4, EditorUnit::Rot, false},
    {"DIMENSION", "|These effects control the spatial expansiveness of the sound.",
     "|音源の広がり感をコントロールするエフェクトです", 4, EditorUnit::Hall, false},
    {"GATE REVERB", "|Special effect where the reverb is briskly cut by a gate.",
     "|残響音をゲートによってスパッと切る特殊なリバーブです", 4, EditorUnit::Gate, false},
    {"REVERSE", "|This achieves a similar effects as a tape run in reverse.",
     "|テープを逆回転させたようなリバーブ音が得られるエフェクトです", 4, EditorUnit::Gate, false},
    {"Lo-Fi EFX", "|This is a special effect that can be used to purposely degrade sound quality.",
     "|音質を意図的にローファイ化させる特殊エフェクトです", 4, EditorUnit::LoFi, false},
    {"ISOLATOR", "|This effect divides the signal into three bands, with control of the mix ratio.",
     "|帯域を３つに分け、それぞれのミックス量を設定できるエフェクトです", 4, EditorUnit::Iso, false},
    {"COMB", "|This effect processes the input source sound with a comb filter.",
     "|入力ソースをくし型フィルターで加工するエフェクトです", 4, EditorUnit::Comb, false},
    {"STEP CRY", "|This is effect uses filters to lend a distinct, stair-like character to the sound.",
     "|フィルターを使って音色を階段状に変化させるエフェクトです", 8, EditorUnit::Cry, false},
    {"RESONANCE", "|This is a filter effect with a resonance component.",
     "|レゾナンス付きフィルターエフェクトです", 8, EditorUnit::Reso, false},
    {"LPF", "|This is a filter which passes only low-frequency signal.",
     "|低音域を通過させるフィルターです", 8, EditorUnit::Fpf, false},
    {"BPF", "|This is a filter which passes only mid-frequency signal.",
     "|中音域を通過させるフィルターです", 8, EditorUnit::Fpf, false},
    {"HPF", "|This is a filter which passes only high-frequency signal.",
     "|高音域を通過させるフィルターです", 8, EditorUnit::Fpf, false},
    {"FINAL", "|This is an in-series combination of a 4-band equalizer and 3-band compressor.",
     "|４バンドＥＱと３バンドコンプレッサーの直列エフェクトです", 4, EditorUnit::Fin, false},
    {"POWER BOOST", "|Mixdown effect which emphasizes the bass and gives the sound a powerful punch.",
     "|サウンドに太い低音部とパワー感を与えるミックスダウンエフェクトです", 4, EditorUnit::Pow, false},
    {"WIDE IMAGE", "|Mixdown effect which stresses the left/right stereo spread.",
     "|左右の広がり感を強調するミックスダウンエフェクトです", 4, EditorUnit::Wide, false},
    {"BOOST EQ", "|Mixdown effect which gives the sound a tight low end and snappy high end.",
     "|タイトなローエンドと歯切れの良いハイエンドを加えるミックスダウンエフェクトです", 4, EditorUnit::Boost, false},
    {"VOCAL PRS.", "|This mixdown effect brings out suppleness and warmth in vocals.",
     "|ボーカルのつやや暖かみを再現するミックスダウンエフェクトです", 4, EditorUnit::Vocal, false},
    {"COMP-LIM", "|This effect serves for keeping signal level within a certain range.",
     "|信号のレベルをそろえるエフェクトです", 4, EditorUnit::Comp, false},
    {"MIC SIM", "|Simulates the characteristics of a high-quality condenser microphone while using an economical dynamic microphone.",
     "|ポピュラーなダイナミックマイクを使ってコンデンサーマイクのような特性が得られるエフェクトです", 4, EditorUnit::Mic, false},
    {"CABI SIM", "|Adds the sound character of an amplifier speaker cabinet to the sound of an electric guitar.",
     "|エレキギターの音色にアンプの箱鳴り成分を加えるキャビネットシミュレーターです", 4, EditorUnit::Cabi, false},
    {"31BAND GEQ", "|This effect is a conbination of a 31-band graphic equalizer and a 3-band overall equalizer.",
     "|３１バンドのグラフィックＥＱと３バンドのトータルＥＱを組み合わせたエフェクトです", 35, EditorUnit::Geq, false},
    {"5BAND PEQ", "|5 bands parametric equalizer.",
     "|５バンドのパラメトリックイコライザーです", 18, EditorUnit::Peq, false},
    {"20TAP DLY", "|This is a 20-tap delay.",
     "|２０タップのディレイです", 34, EditorUnit::Tap20, false},
    {"10TAP DLY", "|This is a 10-tap delay.",
     "|１０タップのディレイです", 34, EditorUnit::Tap10, false},
    {"MULTI EFX", "|This is a multi-effect wich allows simultaneous use of chorus or flanger, delay and reverb.",
     "|コーラスまたはフランジャー、ディレイ、リバーブが同時に使えるマルチエフェクトです", 4, EditorUnit::Multi, false},
    {"EARLY REF.", "|This effect creates early reflections.",
     "|初期反射音を作り出すエフェクトです", 8, EditorUnit::Er, false},
    {"CUSTOM REV", "|This reverb can be edited more detail.",
     "|音作りを楽しめるリバーブです", 4, EditorUnit::CRev, false},
    {"CUSTOM FINAL", "|This Final Master effect can be edited more detail.",
     "|綿密に設定できるFinal Masterです", 4, EditorUnit::CFin, false},
}};

} // namespace

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted. Callers have to test it for null before reading a field, as typeName does.
const EffectTypeInfo* effectType(int bank, int type) {
    // Each number is checked on its own because the combined index could look valid for a bad
    // pair: bank 0 with type 9 would give row 9, MN DLY, and bank -1 with type 8 would give row 0,
    // HALL.
    if (bank < 0 || bank >= kBankCount || type < 0 || type >= kTypesPerBank) return nullptr;
    // With both numbers in range the index runs from 0 to 6 * 8 + 7 = 55, the last row, so the
    // cast never sees a negative value.
    return &kTypes[static_cast<std::size_t>(bank * kTypesPerBank + type)];
}

// An unknown bank gives an empty string, unlike typeName, which gives a visible placeholder; a
// caller that shows the result gets blank text.
std::string bankName(int bank) {
    if (bank < 0 || bank >= kBankCount) return {};
    return kBanks[static_cast<std::size_t>(bank)].name;
}

// The language is chosen per call and not remembered, so a caller must ask again after the
// interface language changes. An unknown bank gives an empty string without even the leading "|".
std::string bankHelp(int bank, bool japaneseUI) {
    if (bank < 0 || bank >= kBankCount) return {};
    const BankText& b = kBanks[static_cast<std::size_t>(bank)];
    return japaneseUI ? b.helpJa : b.helpEn;
}

// Leaves the range check to effectType and turns its null into the placeholder, so any pair of
// integers is accepted. The result is a copy, independent of the table.
std::string typeName(int bank, int type) {
    const EffectTypeInfo* info = effectType(bank, type);
    return info ? info->Name : "N/A";
}

// Answers per unit, not per type: one matching row in the first four banks is enough. Hall matches
// at row 0, which also settles DIMENSION, and Gate matches at row 30, while Fpf first appears at
// row 37 and gives false. Rhy has to be turned away before the scan, because RHYTHM is row 11 and
// would match.
bool handOverGraphs(EditorUnit unit) {
    // RHYTHM's graphs show none.
    if (unit == EditorUnit::Rhy) return false;
    // Four banks of eight make rows 0 to 31, ending with REVERSE. This depends on the bank order
    // in kTypes; if banks are reordered, this bound must be reconsidered.
    constexpr int kFirstBankWithout = 4; // RE-MIX
    for (int i = 0; i < kFirstBankWithout * kTypesPerBank; ++i)
        if (kTypes[static_cast<std::size_t>(i)].Unit == unit) return true;
    // Reached by units used only from RE-MIX on, and equally by a value that no row names.
    return false;
}

} // namespace klv
