#include "script/procs/procedure_table.h"

#include "script/procs/builtins.h"

namespace Game::Zamber {

ProcedureTable::ProcedureTable() {
  Define("+", std::make_shared<Add>());
  Define("-", std::make_shared<Sub>());
  Define("*", std::make_shared<Mul>());
  Define("/", std::make_shared<Div>());
  Define("<", std::make_shared<LessThan>());
  Define(">", std::make_shared<GreaterThan>());
  Define("<=", std::make_shared<LessThanOrEqual>());
  Define(">=", std::make_shared<GreaterThanOrEqual>());
  Define("==", std::make_shared<Equal>());
  Define("is", std::make_shared<Equal>());
  Define("Print", std::make_shared<Print>());
  Define("and", std::make_shared<And>());
  Define("or", std::make_shared<Or>());
  Define("not", std::make_shared<Not>());
}

}  // namespace Game::Zamber
