/*
 * Builds random names in three styles from weighted pools. The Chinese and plain styles draw from
 * the shared Random(), while the English style seeds its own generator and passes it to each
 * helper. An English name grows by pairs of a consonant and a vowel group until the syllable count
 * or GoesOn ends it. The ending comes last, because its odds and form depend on the finished
 * length and sound.
 */
#include "data/name_controller.h"

#include <cctype>
#include <limits>
#include <span>

#include "engine/core/random.h"

namespace {

// In every pool, what is listed more often is drawn more often.

constexpr size_t kHanBytes = 3;  // of each character below, in UTF-8

constexpr std::string_view kDoubleSurname = "欧阳";
constexpr std::string_view kSingleSurnames =
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈"
    "姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤"
    "常温康施文牛樊葛邢安齐易乔伍庞颜倪庄聂章鲁岳翟殷詹申耿关兰焦俞左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴"
    "霍涂成苗谷盛曲王李";
// CharacterAt cuts by byte offset, so a character of another UTF-8 length would split those after
// it. The assertion stops the build when the total length is off.
static_assert(kSingleSurnames.size() == 159 * kHanBytes);

constexpr std::string_view kGivenCharacters =
    "明华文志国平玉春海小建云秀英丽俊子宇浩然欣怡思雨嘉佳涵轩博天一晨阳星月山川林森松柏竹梅兰菊荷莲桃杏芳"
    "芬香馨美慧敏静淑雅婷娜娟琳琪瑶瑞珍珠宝金银铭锋刚强勇毅伟杰豪雄威武斌彬仁义礼智信忠孝诚德善良和安宁康"
    "健福寿祥吉庆喜乐悦欢笑歌诗书画琴韵音心梦灵清泉江河湖波涛洋润泽雪冰霜露虹霞辉光亮晓旭晴朗秋冬夏东南鹏"
    "飞翔龙凤燕鸿明华文志国平玉春海小建云秀英丽俊子宇浩然欣怡思雨嘉佳涵轩博天一晨阳星月山川林森松柏竹梅兰"
    "菊荷莲桃杏芳芬香馨美慧敏静淑雅婷娜娟琳琪瑶瑞珍珠宝金银铭锋刚强勇毅伟杰豪雄威武斌彬仁义礼智信忠孝诚德"
    "善良和安宁康健福寿祥吉庆喜乐悦欢笑歌诗书画琴韵音心梦灵清泉江河湖波涛洋润泽雪冰霜露虹霞辉光亮晓旭晴朗"
    "秋冬夏东南鹏飞翔龙凤燕鸿明华文志国平玉春海小建云秀英丽俊子宇浩然欣怡思雨嘉佳涵轩博天一晨阳星月山川林"
    "森松柏竹梅兰菊荷莲桃杏芳芬香馨美慧敏静淑雅婷娜娟琳琪瑶瑞珍珠宝金银铭锋刚强勇毅伟杰豪雄威武斌彬仁义礼"
    "智信忠孝诚德善良和安宁康健福寿祥吉庆喜乐悦欢笑歌诗书画琴韵音心梦灵清泉江河湖波涛洋润泽雪冰霜露虹霞辉"
    "光亮晓旭晴朗秋冬夏东南鹏飞翔龙凤燕鸿明华文志国平玉春海小建云秀英丽俊子宇浩然欣怡思雨嘉佳涵轩博天一晨"
    "阳星月山川林森松柏竹梅兰菊荷莲桃杏芳芬香馨美慧敏静淑雅";
static_assert(kGivenCharacters.size() == 527 * kHanBytes);

// One follows each consonant group.
constexpr std::string_view kVowels[] = {
    "e", "e", "e", "e", "e", "e", "e", "e",  "a",  "a",  "a",  "a",  "a",  "a",  "i",  "i",  "i",   "i",
    "o", "o", "o", "o", "u", "u", "y", "ay", "ee", "ea", "oo", "ai", "ou", "ie", "oa", "io", "eau", "iou"};
// These may stand anywhere.
constexpr std::string_view kCommonConsonants[] = {"s", "s", "s", "t", "t", "t",  "n",  "n",  "r",  "r", "l",
                                                  "l", "d", "m", "k", "p", "sh", "th", "st", "ch", "g"};
// These start words.
constexpr std::string_view kOpeningConsonants[] = {"b",  "c",  "f",  "h",  "w",  "br", "cr", "dr",
                                                   "fr", "gr", "tr", "bl", "cl", "fl", "sp", "wh"};
// These never do.
constexpr std::string_view kClosingConsonants[] = {"bb", "dd", "ff", "gg", "ll", "mm", "nn", "pp",
                                                   "rr", "ss", "tt", "ck", "ld", "lt", "mb", "mp",
                                                   "nd", "ng", "nk", "nt", "rd", "rn", "rt"};
// These are for spice.
constexpr std::string_view kRareConsonants[] = {"j", "j", "j", "z", "z", "v", "v", "x", "qu", "kn", "zh"};
constexpr int kSyllableCounts[] = {2, 2, 2, 2, 2, 2, 3, 3, 3, 4};

int CharacterCount(std::string_view pool) { return static_cast<int>(pool.size() / kHanBytes); }

std::string_view CharacterAt(std::string_view pool, int index) {
  return pool.substr(index * kHanBytes, kHanBytes);
}

int PerMille(RandomSource& random) { return random.Int(0, 1000); }

template <class Pool>
auto Pick(const Pool& pool, RandomSource& random) {
  return pool[random.Int(0, static_cast<int>(std::size(pool)))];
}

// A draw of 800 gives a closing group inside a name but falls through to the opening groups at its
// start. Opening groups thus take 110 draws in 1000 inside a name and 210 at the start.
std::span<const std::string_view> ConsonantPool(int draw, bool startsName) {
  if (draw < 775) return kCommonConsonants;
  if (draw < 875 && !startsName) return kClosingConsonants;
  if (draw < 985) return kOpeningConsonants;
  return kRareConsonants;
}

// Four in five names stop once they have five letters. The rest go on at five or six, at seven
// only with a second draw of 950 or more, and never beyond. That draw comes before the test for
// seven, so swapping the two would shift the later draws of longer names.
bool GoesOn(size_t length, RandomSource& random) {
  if (length < 5) return true;
  if (PerMille(random) < 800) return false;
  return length < 7 || (PerMille(random) >= 950 && length == 7);
}

// The name must not be empty; the loop in GetEnglishName2 runs at least once and so ensures it.
std::string Capitalised(std::string name) {
  name.front() = static_cast<char>(std::toupper(name.front()));
  return name;
}

// Long names are less likely to get one.
std::string WithEnding(std::string name, RandomSource& random) {
  const int length = static_cast<int>(name.size());
  // Four letters add 40 to the draw, seven take off 175. At seven the result is at most 999 - 175
  // = 824, so from that length on a name gets a consonant group or nothing.
  const int draw = PerMille(random) + (length < 7 ? 10 : -25) * length;
  if (draw < 400) return name;
  if (draw < 775) return name.append(Pick(kCommonConsonants, random));
  if (draw < 825) return name.append(Pick(kOpeningConsonants, random));
  if (draw < 840) return name + "ski";
  if (draw < 860) return name + "son";
  const bool endsSoftly =
      name.ends_with("ay") || name.ends_with("e") || name.ends_with("ea") || name.ends_with("oo");
  return endsSoftly || length < 5 ? "Mc" + name : name + "ez";
}

std::string LetterFrom(char first) { return {static_cast<char>(first + Random().Int(0, 26))}; }

}  // namespace

const std::array<std::string_view, 53> NameController::LastName{
    "Ada",  "Alan", "Alice", "Amy",  "Ben",  "Beth", "Carl",  "Clara", "Dan",  "Daisy", "Ed",
    "Ella", "Emma", "Eric",  "Faye", "Finn", "Fred", "Grace", "Greg",  "Hank", "Hazel", "Holly",
    "Ian",  "Iris", "Ivy",   "Jack", "Jane", "Joel", "June",  "Kate",  "Ken",  "Leo",   "Lily",
    "Luke", "Mark", "Mary",  "Max",  "Nick", "Nora", "Olive", "Owen",  "Paul", "Penny", "Ray",
    "Rose", "Ruth", "Sam",   "Tess", "Tom",  "Vera", "Walt",  "Will",  "Zoe"};

std::string NameController::GetChinessName() {
  const int singles = CharacterCount(kSingleSurnames);
  // The one value past the singles stands for the double surname: 0 to 158 index the pool, and 159
  // gives the other.
  const int surname = Random().Int(0, singles + 1);
  std::string name(surname < singles ? CharacterAt(kSingleSurnames, surname) : kDoubleSurname);
  for (int i = 0; i < 2; ++i)
    name += CharacterAt(kGivenCharacters, Random().Int(0, CharacterCount(kGivenCharacters)));
  return name;
}

// The bound is drawn anew for every letter, which favours four and five letters.
std::string NameController::GetName() {
  // The bound is at least 3 and at most 6, so the loop cannot stop below three letters and must
  // stop at six. At three letters it stops with one chance in four, at four with one in two.
  std::string name;
  while (std::ssize(name) < Random().Int(3, 7)) name += rangeName(Random().Int(0, 2));
  return name;
}

std::string NameController::GetEnglishName2() {
  // One draw from CosmeticRandom() seeds the whole name, however many draws the name itself takes.
  RandomSource random(CosmeticRandom().Int(0, std::numeric_limits<int>::max()));
  std::string name;
  for (int syllables = Pick(kSyllableCounts, random); syllables > 0; --syllables) {
    name += Pick(ConsonantPool(PerMille(random), name.empty()), random);
    name += Pick(kVowels, random);
    if (!GoesOn(name.size(), random)) break;
  }
  return WithEnding(Capitalised(name), random);
}

std::string NameController::rangeName(int i) {
  return i == 0 ? createBigAbc() : i == 1 ? createSmallAbc() : "";
}

std::string NameController::createBigAbc() { return LetterFrom('A'); }

std::string NameController::createSmallAbc() { return LetterFrom('a'); }
