/*
 * Reads commands line by line, looks up the first word in a table of lambdas, and lets the chosen
 * lambda parse its own operands and act on the driver. A bad operand and a failed action both
 * arrive as exceptions, which the loop turns into an "error:" answer before it reads on. A failure
 * therefore does not end the session; the return value remembers it.
 */
#include "drive/commands.h"

#include <istream>
#include <map>
#include <optional>
#include <sstream>

#include "drive/fight.h"
#include "drive/monkey.h"
#include "engine/canvas/inspection.h"

namespace {

// Keeps later conversions to whole numbers in range: 1e7 seconds at 0.01 a frame is 1e9 frames,
// which still fits 32 bits.
constexpr float kLargestNumber = 1e7f;

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) { words_ >> name; }

  float Number() {
    float number = 0;
    if (!(words_ >> number) || std::abs(number) > kLargestNumber)
      throw std::runtime_error("expected a number");
    return number;
  }

  std::optional<float> OptionalNumber() {
    // Tells a missing operand from a malformed one: "fight 60" yields nullopt here, while "fight
    // 60 x" goes on to Number and throws.
    if ((words_ >> std::ws).eof()) return std::nullopt;
    return Number();
  }

  Vec2 Point() {
    const float x = Number();
    // Flips y to the engine's upward axis: on a screen 600 high, "tap 10 20" becomes {10, 580}.
    return {x, Screen::Height() - Number()};
  }

  std::string Rest() {
    std::string rest;
    if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error("expected a text");
    // Inner spaces stay, but trailing blanks and the \r of a Windows line ending would spoil text
    // matches and file names.
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

  std::string name;

 private:
  std::istringstream words_;
};

// Needs text without trailing blanks, as Rest returns it, because the second number must end the
// string. "10 20" passes; "10 20 30" and "3 stars" are taken as texts.
bool IsTwoNumbers(const std::string& text) {
  float x = 0;
  float y = 0;
  std::istringstream words(text);
  return words >> x >> y && words.eof();
}

void Tap(Driver& driver, const std::string& target) {
  if (IsTwoNumbers(target)) {
    // Arguments consumes the first word as the name, so one is put back before Point reads the
    // numbers.
    driver.Tap(Arguments("tap " + target).Point());
  } else {
    driver.Tap(target);
  }
}

void PrintTexts(std::ostream& out) {
  for (VisibleText& visible : VisibleTexts()) {
    std::ranges::replace(visible.text, '\n', ' ');
    const Rect& box = visible.bounds;
    // Prints the top edge measured downwards, so the numbers share the coordinates that tap
    // accepts: on a screen 600 high, a box whose max.y is 540 prints 60.
    out << fmt::format("{} {} {} {} {}\n", std::lround(box.min.x), std::lround(Screen::Height() - box.max.y),
                       std::lround(box.width()), std::lround(box.height()), visible.text);
  }
}

}  // namespace

bool RunCommands(Driver& driver, std::uint64_t seed, std::istream& in, std::ostream& out) {
  // Lives outside the loop, so a second monkey command continues the random sequence instead of
  // repeating the first.
  RandomGenerator monkeyRandom(seed ^ 0x6d6f6e6b6579);
  const std::map<std::string, std::function<void(Arguments&)>> commands = {
      {"wait", [&](Arguments& args) { driver.Wait(args.Number()); }},
      {"until",
       [&](Arguments& args) {
         // Must be read before Rest, which takes everything left on the line.
         const float seconds = args.Number();
         driver.Until(args.Rest(), seconds);
       }},
      {"texts", [&](Arguments&) { PrintTexts(out); }},
      {"tap", [&](Arguments& args) { Tap(driver, args.Rest()); }},
      {"drag",
       [&](Arguments& args) {
         // Read in its own statement because C++ does not fix the order in which call arguments
         // are evaluated, and the two points could swap.
         const Vec2 from = args.Point();
         driver.Drag(from, args.Point());
       }},
      {"back", [&](Arguments&) { driver.Back(); }},
      {"shot", [&](Arguments& args) { driver.Shot(args.Rest()); }},
      {"fight",
       [&](Arguments& args) {
         const float seconds = args.Number();
         const std::optional<float> deals = args.OptionalNumber();
         Fight(driver, seconds, deals ? std::optional(static_cast<int>(*deals)) : std::nullopt);
       }},
      {"monkey",
       [&](Arguments& args) { PlayAtRandom(driver, monkeyRandom, static_cast<int>(args.Number())); }},
  };

  bool allSucceeded = true;
  for (std::string line; std::getline(in, line);) {
    Arguments args(line);
    if (args.name.empty()) continue;
    try {
      const auto command = commands.find(args.name);
      if (command == commands.end()) throw std::runtime_error("unknown command '" + args.name + "'");
      command->second(args);
      // The flush matters when another program waits on a pipe for this answer before it sends its
      // next command.
      out << "ok" << std::endl;
    } catch (const std::exception& failure) {
      allSucceeded = false;
      out << "error: " << failure.what() << std::endl;
    }
  }
  return allSucceeded;
}
