// The tests' own worker program, for kinds of work that show how workers are run.

#include "outside/test_work.h"
#include "platform/desktop/process_work.h"

int main(int argc, char** argv) { return platform::serveWork(argc, argv, {&outside::kVisitWork, &outside::kEchoWork}); }
