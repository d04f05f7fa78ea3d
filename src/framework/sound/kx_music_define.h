/*
 * Supplies the sound manager with compile-time text: the folders it scans at start-up, and names
 * that serve as exact, case-sensitive keys. LoadSounds walks the folders in order, and
 * GetAudioClip goes back to the first one for a name it has not indexed, so changing the order
 * also changes that fallback. The views point at string literals, so they stay valid for the whole
 * run. Constants with equal text are one sound to the manager, which compares the text.
 */
#pragma once

#include <array>
#include <string_view>

// Where clips are loaded from, and the framework's stock sound names. The game passes names of its own and
// ships no clips for these.
struct KXMusicDefine {
  // Of two clips with one name, the one in the earlier folder is kept.
  static constexpr std::array<std::string_view, 3> soundsPaths = {"Audios/explosion", "Audios/shoot",
                                                                  "Sounds"};

  // Shares its text with BGM_LevelMap, BGM_Game and BGM_InGame, so a CrossFadeBGM from one of
  // these to another returns early while that clip is playing, and the music runs on.
  static constexpr std::string_view BGM_Lobby = "GameMusic #2";
  static constexpr std::string_view BGM_LevelList = "GameMusic #1";
  static constexpr std::string_view BGM_LevelMap = "GameMusic #2";
  static constexpr std::string_view BGM_Game = "GameMusic #2";
  static constexpr std::string_view BGM_OutGame = "GameMusic #1";
  static constexpr std::string_view BGM_InGame = "GameMusic #2";
  static constexpr std::string_view Enter = "loading";
  static constexpr std::string_view WinGame = "7Combo #1";
  static constexpr std::string_view LoseGame = "FoulCatcall";
  static constexpr std::string_view WinGame_Score = "WheelRotate #1";
  static constexpr std::string_view GetScore = "GetScore";
  static constexpr std::string_view TurnEnd = "TimeEnd #1";
  static constexpr std::string_view Star = "Star #1";
  static constexpr std::string_view Star1_3 = "star1_3";
  static constexpr std::string_view Star2 = "star2";
  static constexpr std::string_view SwitchPage = "DialogSwitch #1";
  // The three button names are equal, so a NormalButton and an OkButton requested in the same
  // frame give one sound.
  static constexpr std::string_view NormalButton = "CommonSelect #1";
  static constexpr std::string_view OkButton = "CommonSelect #1";
  static constexpr std::string_view CancelButton = "CommonSelect #1";
  static constexpr std::string_view OpenWindow = "choose";
  static constexpr std::string_view CloseWindow = "CommonClose #1";
  static constexpr std::string_view OpenReliveWindow = "video";
  static constexpr std::string_view CoinGet = "GetPrize #1";
  static constexpr std::string_view Warning = "caution #1";
  static constexpr std::string_view Clap = "Clap";
  static constexpr std::string_view Clap_1 = "Clap_1";
  static constexpr std::string_view Clap_2 = "Clap_2";
  static constexpr std::string_view Combo1 = "combo1";
  static constexpr std::string_view Combo2 = "combo2";
  static constexpr std::string_view Combo3 = "combo3";
  static constexpr std::string_view Combo4 = "combo4";
  // Equal to LoseGame, so stopping either one by name stops both.
  static constexpr std::string_view FoulCatcall = "FoulCatcall";
  static constexpr std::string_view BuySuccess = "BuySuccess #1";
  static constexpr std::string_view Countdown = "Countdown #1";
  static constexpr std::string_view Gold = "gold";
  static constexpr std::string_view MatchSuccess = "finded";
  static constexpr std::string_view Matching = "matching";
  static constexpr std::string_view Lock = "lock";
  static constexpr std::string_view CommonConfirm = "CommonConfirm #1";
  static constexpr std::string_view ScaleRulerScroll = "knob";
  static constexpr std::string_view UnlockNewLevel = "unlock";
};
