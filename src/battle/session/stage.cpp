/*
 * Turns a stage sheet into waves, hands out enemies as their time comes and counts kills. Create()
 * sorts the parts, then checks and counts their enemies, then groups them into waves with a quota
 * each. FetchSpawnables() moves parts from waiting to active and drops them when they end.
 * RegisterKills() separately fills the quota of the first undefeated wave and tells the listeners
 * of progress and completion.
 */
#include "battle/session/stage.h"

#include "battle/session/session.h"
#include "battle/wall/player.h"

namespace Game {
namespace {

// A name must both have a row and contain "Enemy."; failing either gives the same error. The
// result points into the table and is valid only as long as the table lives.
const EnemyParams* FindRow(const EnemyTable& table, const std::string& name) {
  const auto row = table.find(name);
  if (row != table.end() && name.find("Enemy.") != name.npos) return &row->second;
  Log::Error("CreateStage: '{}' has no row in the enemy values table", name);
  return nullptr;
}

}  // namespace

std::unique_ptr<Stage> Stage::Create(int stageNumber, const CSV::Sheet* data, const Game::Session& session,
                                     const Game::SpawnLine& spawnLine) {
  if (!data || data->IsEmpty()) {
    Log::Error("CreateStage: data is null or empty");
    return nullptr;
  }

  auto stage = std::make_unique<Stage>();
  stage->StageNumber = stageNumber;
  stage->Session = &session;
  stage->SpawnLine = spawnLine;
  // Stage time counts from here: created at 40 seconds on the session's clock, the stage is 15
  // seconds old at 55.
  stage->creationTime_ = session.ElapsedSeconds;
  for (const CSV::Row& row : data->GetRows()) {
    stage->WaitingWaveParts.emplace_back(row.GetInt("WaveNumber"), row.GetFloat("StartTime"),
                                         row.GetFloat("Duration"), row.GetString("Name"), row.GetInt("Count"),
                                         row.GetInt("Seed"));
  }
  // StartDueParts() looks only at the front part and NumberWaves() compares neighbours, so both
  // depend on this order. Parts that compare equal keep their order from the sheet.
  std::ranges::stable_sort(stage->WaitingWaveParts,
                           [](const WavePart& a, const WavePart& b) { return a.CompareTo(b) < 0; });

  // Must precede NumberWaves(), which adds up the counts that are corrected and filled in here.
  if (!stage->CountEnemyTypes()) return nullptr;
  stage->NumberWaves();
  return stage;
}

bool Stage::CountEnemyTypes() {
  const EnemyTable enemyValues = ReadEnemyValues();
  for (WavePart& part : WaitingWaveParts) {
    const EnemyParams* parent = FindRow(enemyValues, part.EnemyName);
    if (!parent) return false;
    // A negative count becomes 0, so it cannot lower a wave's quota.
    part.EnemyCount = std::max(part.EnemyCount, 0);
    EnemyTypeCount[part.EnemyName] += part.EnemyCount;
    if (parent->SpawnOnDeathCount == 0) continue;

    const EnemyParams* child = FindRow(enemyValues, parent->SpawnsOnDeath);
    if (!child) return false;
    // Quotas include one generation of children only; grandchildren would bring kills that no
    // quota holds.
    if (child->SpawnOnDeathCount > 0) {
      Log::Error("CreateStage: the children of '{}' have children of their own", part.EnemyName);
      return false;
    }
    // Four enemies with three children each add 12 here, which makes 16 kills for the part.
    part.SpawnedOnDeathEnemyCount = parent->SpawnOnDeathCount * part.EnemyCount;
    EnemyTypeCount[parent->SpawnsOnDeath] += part.SpawnedOnDeathEnemyCount;
  }
  return true;
}

void Stage::NumberWaves() {
  const WavePart* previous = nullptr;
  for (WavePart& part : WaitingWaveParts) {
    // A change of WaveID opens a new wave, so gaps in the numbering vanish: the IDs 1, 1, 3 give
    // the indexes 0, 0, 1.
    if (!previous || previous->WaveID != part.WaveID) EnemyCountByWave.push_back(0);
    previous = &part;

    const int quota = part.EnemyCount + part.SpawnedOnDeathEnemyCount;
    EnemyCountByWave.back() += quota;
    TotalEnemyCount += quota;
    WaveCount = static_cast<int>(EnemyCountByWave.size());
    part.Index = WaveCount - 1;
  }
}

float Stage::TimeSinceStageCreation() const { return Session->ElapsedSeconds - creationTime_; }

bool Stage::FetchSpawnables(std::vector<Spawnable>& spawnables) {
  spawnables.clear();
  const float time = TimeSinceStageCreation();
  // Runs first, so a part that starts now can already deliver enemies in this call.
  StartDueParts(time);

  for (WavePart& part : ActiveWaveParts | std::views::reverse) {
    for (int due = part.DueCount(time); due > 0; --due) spawnables.push_back(part.NextEnemy(SpawnLine));
  }
  // Ended parts go only after the loop above has collected what they still owed.
  std::erase_if(ActiveWaveParts, [&](const WavePart& part) { return part.HasEnded(time); });

  // No kill will ever come to end a stage without enemies.
  if (TotalEnemyCount == 0 && UndefeatedWaveIndex < WaveCount) RegisterKills(0);
  return !spawnables.empty();
}

void Stage::StartDueParts(float time) {
  for (; !IsEmpty() && WaitingWaveParts.front().HasStarted(time); WaitingWaveParts.pop_front()) {
    // An empty part is skipped, but its wave keeps its place in EnemyCountByWave, and
    // CompleteEmptyWaves() passes over it if the quota is 0.
    if (WaitingWaveParts.front().EnemyCount < 1) {
      Log::Error("Wave has no enemies");
    } else {
      ActiveWaveParts.push_back(std::move(WaitingWaveParts.front()));
    }
  }
}

template <class F>
void Stage::Notify(F call) {
  // Walking by index stays valid when a listener adds another during its call; the newcomer hears
  // the same event.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    if (IStageListener* listener = listeners_[i]) call(*listener);
  }
}

void Stage::RemoveListener(const IStageListener& listener) {
  const auto found = std::ranges::find(listeners_, &listener, &Ref<IStageListener>::get);
  if (found != listeners_.end()) listeners_.erase(found);
}

bool Stage::RegisterKills(int count) {
  // Once every wave is defeated, further kills no longer count and the total is pinned to the
  // number of enemies.
  if (UndefeatedWaveIndex >= WaveCount) {
    Log::Warning("All waves defeated. No more enemies to kill.");
    TotalKills = TotalEnemyCount;
    return true;
  }
  // No kill will ever come for a wave without enemies, such as a first one.
  CompleteEmptyWaves();
  if (UndefeatedWaveIndex >= WaveCount) return true;

  TotalKills += count;
  KillsCurrentWave += count;
  // Kills are not told apart by wave, so an enemy of a later wave that dies early fills this
  // quota. The quota is above 0 here, because empty waves were completed first, which also makes
  // the division valid: 3 of 4 reports 0.75.
  const int quota = EnemyCountByWave[UndefeatedWaveIndex];
  if (KillsCurrentWave < quota) {
    const float progress = Clamp01(static_cast<float>(KillsCurrentWave) / static_cast<float>(quota));
    Notify([&](IStageListener& listener) { listener.OnWaveProgress(progress); });
    return false;
  }

  // One wave at a time: the surplus counts toward the next, which falls at the next kill.
  CompleteWave();
  // Empty waves that follow fall at once; at the end of a stage, no further kill would come to
  // complete them.
  CompleteEmptyWaves();
  return true;
}

void Stage::CompleteEmptyWaves() {
  while (UndefeatedWaveIndex < WaveCount && EnemyCountByWave[UndefeatedWaveIndex] == 0) CompleteWave();
}

void Stage::CompleteWave() {
  // Full progress is reported before the index moves on, so listeners still see this wave as the
  // undefeated one.
  Notify([](IStageListener& listener) { listener.OnWaveProgress(1); });
  // Subtracting instead of zeroing keeps the surplus: 7 kills against a quota of 5 leave 2.
  KillsCurrentWave -= EnemyCountByWave[UndefeatedWaveIndex];
  const int defeated = ++UndefeatedWaveIndex;

  // The last wave is reported as the end of all waves only, without OnWaveDefeated() or the wall's
  // OnWaveCleared().
  if (defeated == WaveCount) {
    Notify([](IStageListener& listener) { listener.OnAllWavesDefeated(); });
    return;
  }
  Notify([&](IStageListener& listener) { listener.OnWaveDefeated(defeated); });
  // The scripted engine counts its kills here too, and has no such wall.
  if (NewPlayer::Player* wall = InstanceOf<NewPlayer::Player>()) wall->OnWaveCleared(defeated);
}

// Only announces the death; the kill itself is counted by a separate RegisterKills() call.
void Stage::RegisterBossKill(Enemy& boss) {
  Notify([&](IStageListener& listener) { listener.OnBossWasKilled(boss); });
}

}  // namespace Game
