/*
 * Queues callbacks with the time they fall due, and gives the due ones in the order they were
 * queued.
 */
#include "services/stand_ins/stand_in.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

void StandIn::AnswerLater(std::function<void()> answer) {
  answers_.push_back({Time::RealNow() + delay - Time::kTolerance, std::move(answer)});
}

void StandIn::DeliverAnswers() {
  if (behaviour == Behaviour::Stall) return;
  // The list is emptied first, so an answer that calls AnswerLater adds to the new list and not to
  // the one being walked.
  for (Answer& answer : std::exchange(answers_, {})) {
    if (answer.time <= Time::RealNow()) {
      Guarded(answer.give);
    } else {
      answers_.push_back(std::move(answer));
    }
  }
}
