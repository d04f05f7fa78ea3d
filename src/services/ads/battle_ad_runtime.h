#pragma once

// A run's counters behind the card window's offers: free refreshes, and "get all" on every third window.
class BattleAdRuntime {
 public:
  int RecordShowBuffChooseCount() const { return recordShowBuffChooseCount; }

  void CalShowBuffChooseCount() { ++recordShowBuffChooseCount; }
  bool CheckCanShowGetAllBtnInBuffChoose() const { return recordShowBuffChooseCount >= kWindowsPerOffer; }
  void ResetRecordShowBuffChooseCount() { recordShowBuffChooseCount = 0; }

  void Clear() {
    recordShowBuffChooseCount = 0;
    CanFreeRefreshBuffChooseCount = 0;
  }

  int CanFreeRefreshBuffChooseCount = 0;

 private:
  static constexpr int kWindowsPerOffer = 3;

  int recordShowBuffChooseCount = kWindowsPerOffer;  // card windows since "get all" was last offered
};
