/*
 * Takes the real disk's place from construction to destruction and asks the rule about each step
 * before doing it. A step that the rule fails never reaches the real disk, except a write, which
 * still leaves half its bytes there.
 */
#include "support/faulty_disk.h"

namespace fs = std::filesystem;
using FileSteps::RealDisk;

FaultyDisk::FaultyDisk(Rule failing) : rule(std::move(failing)) { FileSteps::UseDisk(this); }
FaultyDisk::~FaultyDisk() { FileSteps::UseDisk(nullptr); }

FaultyDisk::Rule FaultyDisk::Nth(Call call, int number) {
  // The count lives in the closure, so a copied rule counts on by itself. Only calls of the kind
  // asked for advance it, and it equals `number` just once.
  return [call, number, count = 0](Call made, const fs::path&) mutable {
    return made == call && ++count == number ? Full() : std::error_code();
  };
}

// With 3, the third and sixth calls fail and the rest pass. `number` divides the count, so it must
// not be 0.
FaultyDisk::Rule FaultyDisk::EveryNth(Call call, int number) {
  return [call, number, count = 0](Call made, const fs::path&) mutable {
    return made == call && ++count % number == 0 ? Full() : std::error_code();
  };
}

FaultyDisk::Rule FaultyDisk::OnFile(Call call, std::string fileName) {
  return [call, fileName = std::move(fileName)](Call made, const fs::path& file) {
    return made == call && file.filename() == fileName ? Full() : std::error_code();
  };
}

std::error_code FaultyDisk::Failure(Call call, const fs::path& file) {
  // An emptied rule must not be called, since an empty std::function throws.
  const std::error_code error = rule ? rule(call, file) : std::error_code();
  failures += static_cast<bool>(error);
  return error;
}

std::error_code FaultyDisk::Write(const fs::path& path, std::string_view bytes) {
  const std::error_code error = Failure(Call::Write, path);
  // A full disk takes what fits.
  const std::error_code written = RealDisk().Write(path, error ? bytes.substr(0, bytes.size() / 2) : bytes);
  // The rule's error wins over whatever the shortened write returned.
  return error ? error : written;
}

std::error_code FaultyDisk::Sync(const fs::path& path) {
  if (const std::error_code error = Failure(Call::Sync, path)) return error;
  return RealDisk().Sync(path);
}

std::error_code FaultyDisk::Link(const fs::path& from, const fs::path& to) {
  if (const std::error_code error = Failure(Call::Link, to)) return error;
  return RealDisk().Link(from, to);
}

std::error_code FaultyDisk::Rename(const fs::path& from, const fs::path& to) {
  if (const std::error_code error = Failure(Call::Rename, to)) return error;
  return RealDisk().Rename(from, to);
}

std::error_code FaultyDisk::Remove(const fs::path& path) {
  if (const std::error_code error = Failure(Call::Remove, path)) return error;
  return RealDisk().Remove(path);
}
