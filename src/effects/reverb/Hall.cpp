// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/reverb/Hall.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace klv::hall {

namespace {

using Row = std::array<Character, kCharacters>;

// Holds the reverb editor's character names and help texts, and turns a patch's bank, type and
// bytes into table entries and printed lines. rowOf() picks the row from bank and type,
// character() picks the entry within it, and print() uses both. The position in the table is the
// meaning of the stored byte: stored 0 in the first row is " 1:LargeHall", so reordering entries
// would rename the characters of existing patches. The number in front of each name is plain text
// and has to be kept in step with the position by hand. An entry left out would still compile and
// leave null pointers at the row's end.
const std::array<Row, kRows> kTable = {{
    {{ // HALL
        {" 1:LargeHall", "|Simulates a large concert hall. ",
         "|大規模なコンサートホールのシミュレーションです。"},
        {" 2:BrightHall", "|Simulates a medium-size hall with strong, bright reverb. ",
         "|反射音の多い中規模ホールのシミュレーションです。"},
        {" 3:RecitalHall", "|Simulates a small hall. ",
         "|小規模ホールのシミュレーションです。"},
        {" 4:Municipal", "|Simulates a fairly large municipal style hall.",
         "|かなり大きなホールのシミュレーションです。"},
        {" 5:WoodHall", "|Simulates a medium-size hall with predominantly wooden interior.",
         "|木造の中規模ホールのシミュレーションです。"},
        {" 6:Cathedral", "|Simulates a large cathedral. ",
         "|大教会の残響のイメージです。"},
        {" 7:MedConcert", "|Simulates a medium-size concert hall. ",
         "|中規模コンサートホールのシミュレーションです。"},
        {" 8:StringsHall", "|Simulates a concert hall designed for classical music. ",
         "|クラシック用コンサートホールのシミュレーションです"},
        {" 9:CastleHall", "|Simulates a medieval castle.",
         "|西洋の城のイメージです。"},
        {"10:SmallHall", "|Simulates a small hall with warm sound character. ",
         "|暖かみのある小さなホールのシミュレーションです。"},
        {"11:Gymnasium", "|Simulates a gymnasium.",
         "|体育館の残響のイメージです。"},
    }},
    {{ // ROOM
        {" 1:TileChamber", "|Simulates the acoustics of a tiled room.",
         "|タイル張りの部屋の残響です。"},
        {" 2:WarmRoom", "|Simulates the acoustics of a room with warm sound character. ",
         "|暖かみのある部屋のシミュレーションです。"},
        {" 3:BigWooden", "|Simulates the acoustics of a fairly large room made of wood.",
         "|木造の広めの部屋の残響です。"},
        {" 4:MeetingRoom", "|Simulates the acoustics of a conference room. ",
         "|会議室の残響のイメージです。"},
        {" 5:LargeClub", "|Simulates the acoustics of a large club with strong reverb.",
         "|残響の多い大型クラブのイメージです。"},
        {" 6:GtrSpace", "|Reverb with a pronounced midrange. ",
         "|中音域に重点をおいたリバーブです。"},
        {" 7:StringsRoom", "|Reverb emphasizing the low range and midrange. ",
         "|低音域と高音域に重点を置いたリバーブです。"},
        {" 8:SmallChamber", "|Reverb which makes the spoken voice stand out clearly. ",
         "|話し声を明るく響かせるリバーブです。"},
        {" 9:GlassRoom", "|Reverb with lean low end. ",
         "|低音域がすっきりしたリバーブです。"},
        {"10:RehearsalSpace", "|Simulates a rehearsal room with strong reverb.",
         "|残響感の強いリハーサルルームのリバーブです。"},
        {"11:Garage", "|Simulates the reverb character of a garage. ",
         "|ガレージの残響のイメージです。"},
    }},
    {{ // PLATE
        {" 1:LargePlate", "|Simulates the reverb produced by a large plate. ",
         "|大きめのプレートリバーブです。\t"},
        {" 2:BrightPlate", "|Bright plate reverb suitable for percussion. ",
         "|パーカッションに最適な、明るいプレートリバーブです。"},
        {" 3:DarkPlate", "|Plate reverb with a feeling of depth.",
         "|奥行き感のあるプレートリバーブです。"},
        {" 4:ClearPlate", "|Transparent plate reverb suitable for vocals. ",
         "|透明感があり、ボーカルに最適なプレートリバーブです。"},
        {" 5:ShortPlate", "|Plate reverb with short reverb time. ",
         "|残響音の短いプレートリバーブです。"},
        {" 6:SlapPlate", "|Reverb with a long pre-delay. ",
         "|プリディレイが長いリバーブです。"},
        {" 7:LoPassPlate", "|Plate reverb acting on the low frequencies. ",
         "|低音域にかかるプレートリバーブです。"},
        {" 8:HiPassPlate", "|Plate reverb acting on the high frequencies. ",
         "|高音域にかかるプレートリバーブです。"},
        {" 9:RichPlate", "|Dense, rich-sounding plate reverb. ",
         "|密度の濃いプレートリバーブです。"},
        {"10:EndlessPlate", "|Smooth plate reverb with long duration. ",
         "|滑らかで残響時間の長いプレートリバーブです。"},
        {"11:Tunnel", "|Simulates the reverb as heard in a tunnel. ",
         "|トンネル内の残響のイメージです。"},
    }},
    {{ // VOCAL
        {" 1:FemaleRock", "|Reverb suitable for female rock singers.",
         "|女性ロックボーカル向きのリバーブです。"},
        {" 2:MaleBallad", "|Reverb suitable for ballads sung by male vocalists. ",
         "|バラード調の男性ボーカルに向いたリバーブです。"},
        {" 3:Chorus", "|Reverb suitable for chorus music.",
         "|コーラス向きのリバーブです。"},
        {" 4:FemaleFolk", "|Natural sounding reverb great for female vocals. ",
         "|女性ボーカルを自然に響かせるリバーブです。"},
        {" 5:HiMaleRock", "|Reverb suitable for fairly high-pitched male vocals.",
         "|ハイトーンの男性ボーカル向きのリバーブです。"},
        {" 6:Narration", "|Reverb suitable for emphasizing narration.",
         "|ナレーションを強調するのに最適なリバーブです。"},
        {" 7:Chanting", "|Reverb suitable for chanting. ",
         "|お経や詠唱などに最適なリバーブです。"},
        {" 8:Slapback", "|Emphasizes vocals without changing other characteristics.",
         "|音の感じを変えずにボーカルを強調するリバーブです。"},
        {" 9:Enhancer", "|Reverb with emphasized high end. ",
         "|高音域を強調したリバーブです。"},
        {"10:LushVerb", "|Wide simulated space suitable for vocals. ",
         "|ボーカル向きの広めの空間をシミュレートしたリバーブです。"},
        {"11:EchoVerb", "|Reverb with long pre-delay. ",
         "|プリディレイが長いリバーブです。"},
    }},
    {{ // AMBIENCE
        {" 1:RockMix", "|Reverb for rock type music sources. ",
         "|ロック系の音楽ソース向きのリバーブです。"},
        {" 2:JazzBand", "|Reverb for jazz band type music sources. ",
         "|ジャズ系の音楽ソース向きリバーブです。"},
        {" 3:ReggaeMix", "|Reverb with a strong wet feeling, for reggae and related genres. ",
         "|ウェット感の強い、レゲエ向きのリバーブです。"},
        {" 4:Keyboard", "|Great ambience for keyboard playing. ",
         "|キーボードに最適なアンビエンスです。"},
        {" 5:HipHop", "|Ambience for rap and hip hop type music. ",
         "|ラップやヒップホップ向きのアンビエンスです。"},
        {" 6:FilmScore", "|Ambience for film music. ",
         "|映画音楽用のアンビエンスです。"},
        {" 7:ElectronicMix", "|Spatial effect suitable for synthesizer. ",
         "|シンセサウンド向きの空間エフェクトです。"},
        {" 8:NewAge", "|Ambience suitable for MIDI sound sources. ",
         "|音源向きのアンビエンスです。"},
        {" 9:StringQuartet", "|Warm, midrange centered ambience for strings. ",
         "|ストリングスの四重奏に暖かみのある中音域を加えます。"},
        {"10:ChoralMix", "|Rich ambience for chorus and vocal ensembles.",
         "|コーラス向きの豊かなアンビエンスです。"},
        {"11:PercussinMix", "|Ambience suitable for percussion ensembles. ",
         "|パーカッションアンサンブル向きのアンビエンスです。"},
    }},
    {{ // PERCUSSION
        {" 1:RockKit/1", "|Reverb suitable for rock drum. ",
         "|ロックドラム向きのリバーブです。"},
        {" 2:LatinPerc", "|Light ambience for percussion.",
         "|パーカッション向きの軽いアンビエンスです。"},
        {" 3:JazzDrums", "|Reverb for jazz drums.",
         "|ジャズドラム向きのリバーブです。"},
        {" 4:Tom", "|Slightly deep effect for tom-toms. ",
         "|タムに向いた少し深めにかかるエフェクトです。"},
        {" 5:Shaker", "|Creates optimum ambience for shakers and similar percussion instruments. ",
         "|シェイカーなどのパーカッションに最適なアンビエンスです。"},
        {" 6:ReggaeDrums", "|Midrange-centered effect for reggae drums. ",
         "|レゲエドラム向きの中音域を強調したリバーブです。"},
        {" 7:RockKit/2", "|Allows adding reverb to snares or cymbals without affecting the low range. ",
         "|低音域に影響を与えず、スネアやシンバルにリバーブをかけられます。"},
        {" 8:MalletPerc", "|Mallet type percussion can be enhanced with this effect.",
         "|マレット系パーッカッション向きのリバーブです。"},
        {" 9:Slap", "|Reverb with short pre-delay, emphasizing the low frequencies.",
         "|プリディレイが短く、低い音域を強調したリバーブです。"},
        {"10:AfroDrums", "|Reverb suitable for Afro type drums.",
         "|アフロドラム向きのリバーブです。"},
        {"11:Bells", "|High range effect suitable for bells.",
         "|高音域にかかる、ベル向きのリバーブです。"},
    }},
    {{ // ENSEMBLE
        {" 1:Strings", "|Reverb suitable for strings. ",
         "|ストリングス向きのリバーブです。"},
        {" 2:Brass", "|Reverb suitable for brass ensembles. ",
         "|ブラスセクション向きのリバーブです。"},
        {" 3:Piano", "|Warm, extended reverb great for piano solos.",
         "|暖かみがあり、ピアノソロに最適な長めのリバーブです。"},
        {" 4:Winds", "|Reverb suitable for woodwinds.",
         "|木管楽器向きのリバーブです。"},
        {" 5:Synth/1", "|Reverb suitable for synthesizer. ",
         "|シンセサウンドに適したリバーブです。"},
        {" 6:SoloStrings", "|Reverb suitable for solo strings. ",
         "|弦楽器のソロ音色向きのリバーブです。"},
        {" 7:JazzOrgan", "|Light reverb for highlighting organ sound.",
         "|浅いリバーブでオルガンの音色を強調するエフェクトです。"},
        {" 8:Chorus", "|Wide reverb for chorus groups. ",
         "|広がり感がある、コーラスグループ向きのリバーブです。"},
        {" 9:SoloWinds", "|Subdued reverb great for wind instrument solos.",
         "|木管楽器のソロ音色に適した、薄めのリバーブです。"},
        {"10:ChurchOrgan", "|Reverb for adding a spacious feeling to organ music.",
         "|オルガンに立体感を加えるエフェクトです。"},
        {"11:Synth/2", "|Great reverb sound for synthesizer. ",
         "|シンセサウンドに適したリバーブです。"},
    }},
    {{ // POWER
        {" 1:Kick/1", "|Stresses the body impact of bass drums. ",
         "|バスドラムの胴鳴り成分を強調するエフェクトです。"},
        {" 2:Kick/2", "|Increases the perceived size of the bass drum image.  ",
         "|バスドラムの音像を大きくする効果のあるエフェクトです。"},
        {" 3:Snare/1", "|Stresses the body sound of snare drums. ",
         "|スネアドラムの胴鳴り成分を強調するエフェクトです。"},
        {" 4:Snare/2", "|Adds a bright reverb sound to snare drums. ",
         "|スネアドラムの音色を明るい残響を加えるエフェクトです。"},
        {" 5:Toms/1", "|Suitable for low toms and floor-standing toms. ",
         "|ロータム／フロアタム向きのエフェクトです。"},
        {" 6:Toms/2", "|Emphasizes the midrange sound of tom-toms.",
         "|中音域を強調するタム向きのエフェクトです。"},
        {" 7:HandPerc", "|Suitable for hand percussion. ",
         "|ハンドパーカッション向きのエフェクトです。"},
        {" 8:DistGtr/1", "|Suitable for distortion guitar sound with strong box character. ",
         "|箱鳴り成分の大きいディストーションギター用のエフェクトです。"},
        {" 9:DistGtr/2", "|Suitable for distortion guitar sound with bright character. ",
         "|明るめのディストーションギター用のエフェクトです。"},
        {"10:Vocal/1", "|Increases the power impact of vocals. ",
         "|ボーカルをパワフルにするエフェクトです。"},
        {"11:Vocal/2", "|Suitable for ballad type vocals. ",
         "|バラード調ボーカルに向いたエフェクトです。"},
    }},
    {{ // DIMENSION
        {" 1:SuperWide", "|Emphasizes the stereo spread of music sources.",
         "|音楽ソースのステレオ感を強調するエフェクトです。"},
        {" 2:Stereo->Mono", "|Mono  Changes the sound localization from stereo to mono. ",
         "|定位がステレオからモノラルへ変化していくエフェクトです。"},
        {" 3:Left->Right", "|Right  Changes the sound localization from left to right. ",
         "|定位が左から右へ変化していくエフェクトです。"},
        {" 4:Right->Left", "|Left  Changes the sound localization from right to left. ",
         "|定位が右から左へ変化していくエフェクトです。"},
        {" 5:BigDelay", "|Effect with long pre-delay for creating a wide space. ",
         "|プリディレイが長く、広大な空間を表現するエフェクトです。"},
        {" 6:Mono->Stereo", "|Stereo  Changes the sound localization from mono to stereo. ",
         "|定位がモノラルからステレオへ変化していくエフェクトです。"},
        {" 7:SterepMids", "|Adds a wide, expansive feeling to the midrange.",
         "|広がり感のある中音域を加えるエフェクトです。"},
        {" 8:HugeBass", "|Creates an expansive low end. ",
         "|低域に大きな広がり感を持たせるエフェクトです。"},
        {" 9:Ping-Pong", "|Reverb bouncing back and forth between left and right. ",
         "|左右にピンポンするリバーブです。"},
        {"10:Bass/Treble", "|Adds reverb to the low and high range. ",
         "|高音域と低音域にリバーブがかかります。"},
        {"11:Millenium", "|Creates a vast reverb space.",
         "|巨大な空間を表現するリバーブです。"},
    }},
}};

} // namespace

// Bank 3 is tested first because its type numbers are separate from those of the REVERB bank: type
// 5 there is DIMENSION, while type 5 in the REVERB bank is the PERCUSSION row.
int rowOf(const PatchData& patch) {
    // The type is not looked at here, so other types of bank 3 also get row 8. A caller that must
    // tell them apart has to test the type itself, as print() does.
    if (patch.bank() == 3) return kDimensionRow;
    // The upper limit is 7, not 8, so a type that is too large ends on POWER and cannot slip into
    // the DIMENSION row: type 9 gives 7. The explicit int makes the arguments of clamp agree
    // whatever integer type the patch returns.
    return std::clamp<int>(patch.type(), 0, kDimensionRow - 1);
}

// Maps a byte onto 0 to 10 for lookup: 10 stays 10, 200 becomes 10 and -1 becomes 0. Just the
// result is limited; the patch keeps its byte, so looking up a name does not alter stored data.
int characterIndex(int byte) { return std::clamp(byte, 0, kCharacters - 1); }

// Accepts any row and index, since both are limited before the table is read: row 12 with index 40
// yields the last DIMENSION entry. The reference points into a constant table with static
// lifetime, so callers may keep it and its strings without copying.
const Character& character(int row, int index) {
    // The clamp has to come before the cast to size_t. The other way round, a negative row would
    // turn into a huge unsigned number and land on the last row instead of the first.
    return kTable[static_cast<std::size_t>(std::clamp(row, 0, kRows - 1))]
                 [static_cast<std::size_t>(characterIndex(index))];
}

// Starting values in stored form, not as shown. Character 0 is the first of the row, time 15 reads
// as 16, and 12 in both EQ bytes reads as +0, a flat setting. The static is built on the first
// call and shared by later ones.
const editor::Defaults& defaults() {
    // Parameters from byte 3: character, time, EQ low, EQ high.
    static const editor::Defaults d{.mix = 20, .params = {0, 15, 12, 12}};
    return d;
}

// Describes the four fields in byte order, 3 to 6. The rows carry no print format, unlike the
// tables that go through editor::printAll, because the character line needs a name that depends on
// the patch's row and is left out for some types. A change of offset here must therefore be
// repeated in print(), which does its own arithmetic.
const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    // The combo stores its list index directly, so its top is 10 for 11 entries. Time adds 1,
    // turning stored 0 to 29 into 1 to 30. The EQ fields subtract 12, turning stored 0, 12 and 24
    // into -12, +0 and +12. Positions and sizes equal the window rectangles in hallArtwork(), so
    // moving a field means changing both places.
    static const std::vector<editor::ParamDesc> table{
        {.name = "CharaCombo", .byte = kCharacterByte, .kind = ControlKind::Combo, .max = kCharacters - 1,
         .x = 100, .y = 34, .w = 138, .h = 18},
        {.name = "RevtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 30,
         .x = 118, .y = 59, .w = 32, .h = 16},
        {.name = "LoEQEdit", .byte = kLowByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d",
         .x = 214, .y = 59, .w = 32, .h = 16},
        {.name = "HiEQEdit", .byte = kHighByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d",
         .x = 286, .y = 59, .w = 32, .h = 16},
    };
    return table;
}

// Writes up to four lines straight from the patch bytes. When the character line is skipped, the
// others keep their numbers, so the output then starts at Edit 2. Bytes outside the editor's range
// still print: the character is limited to the nearest name, but the numbers are not, so a stored
// time of 40 prints as 41.
void print(std::ostream& out, const PatchData& patch) {
    // One buffer serves all four lines, so each must be sent to the stream before the next is
    // formatted. snprintf stops at the buffer's size and ends the text with a zero, which the
    // stream output relies on; the longest name in the table leaves ample room.
    char line[160];
    // In the SFX bank only DIMENSION has characters.
    if (patch.bank() != 3 || patch.type() == 5) {
        // The name already starts with its padded number, so stored 0 in the HALL row prints as
        // "Character  1:LargeHall" and no number is formatted here.
        std::snprintf(line, sizeof line, "    Edit 1  : Character %s\n",
                      character(rowOf(patch), patch[kCharacterByte]).name);
        out << line;
    }
    // The cast gives %u the unsigned argument it expects. The width of 2 keeps the columns
    // aligned: stored 4 prints as " 5" and stored 15 as "16".
    std::snprintf(line, sizeof line, "    Edit 2  : Time %2u\n", unsigned(patch[kTimeByte]) + 1);
    out << line;
    // The byte is made an int before 12 is taken off, so that values below 12 become negative
    // rather than wrap: 0 gives -12. The plus flag writes the sign of positive values and of zero
    // too, so 12 prints as " +0dB" and 18 as " +6dB".
    std::snprintf(line, sizeof line, "    Edit 3  : EQ Low  %+3ddB\n", int(patch[kLowByte]) - 12);
    out << line;
    // Same conversion as the low band, read from byte 6, so the two bands print independently.
    std::snprintf(line, sizeof line, "    Edit 4  : EQ High %+3ddB\n", int(patch[kHighByte]) - 12);
    out << line;
}

} // namespace klv::hall
