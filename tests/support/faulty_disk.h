// A disk under the save files that fails the steps a test picks, as a full disk does, and passes every other
// step on to the real one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/storage/file_steps.h"

// In use from its making to its end, in place of the real disk:
//
//   FaultyDisk disk(FaultyDisk::EveryNth(FaultyDisk::Call::Write, 3));  // every third write: no space
//   ...
//   disk.rule = {};  // the space is freed
class FaultyDisk final : public FileSteps::Disk {
 public:
  enum class Call { Write, Sync, Link, Rename, Remove };
  // Given a call and the file it concerns (the one written or synced, the new name of a rename or a link),
  // the error to fail it with, or none to let it through.
  using Rule = std::function<std::error_code(Call call, const std::filesystem::path& file)>;

  explicit FaultyDisk(Rule failing = {});
  ~FaultyDisk() override;
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  static std::error_code Full() { return std::make_error_code(std::errc::no_space_on_device); }
  // Counted from the rule's making, from 1.
  static Rule Nth(Call call, int number);
  static Rule EveryNth(Call call, int number);
  // Every such call on the file of that name, as "inventory.save.tmp" for the write of the inventory.
  static Rule OnFile(Call call, std::string fileName);

  Rule rule;
  int failures = 0;  // so far

  std::error_code Write(const std::filesystem::path& path, std::string_view bytes) override;
  std::error_code Sync(const std::filesystem::path& path) override;
  std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& path) override;

 private:
  std::error_code Failure(Call call, const std::filesystem::path& file);
};
