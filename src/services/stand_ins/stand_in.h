// What the local stand-ins for the outside services share: like the real ones, they answer later.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

class StandIn : public Tracked {
 public:
  enum class Behaviour { Work, Fail, Stall };

  // Gives the answers that are due. A stalled stand-in keeps them until it works again.
  void DeliverAnswers();

  Behaviour behaviour = Behaviour::Work;
  float delay = 0.05f;  // real seconds until an answer

 protected:
  bool works() const { return behaviour == Behaviour::Work; }
  void AnswerLater(std::function<void()> answer);

 private:
  struct Answer {
    double time;
    std::function<void()> give;
  };

  std::vector<Answer> answers_;
};
