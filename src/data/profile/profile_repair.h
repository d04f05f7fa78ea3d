// A stored profile may parse and still hold what cannot be played. These clamp or drop such values, with
// a log line each, and keep the rest.
#pragma once

class ConfigController;
struct GameData;

// What is wrong whatever the tables say: unknown maps, weapons and stats, broken time stamps and counters.
void RepairValues(GameData& data);

// What the loaded tables have no row for.
void RepairAgainstTables(GameData& data, const ConfigController& config);
