// The worker program, which the game starts for each piece of work on what came from outside. It is no use by itself.

#include "frame/settings_answer.h"
#include "platform/desktop/html_page.h"
#include "platform/desktop/process_work.h"

int main(int argc, char** argv) {
  return platform::serveWork(argc, argv, {&platform::kPictureWork, &platform::kPageWork, &frame::kSettingsWork});
}
