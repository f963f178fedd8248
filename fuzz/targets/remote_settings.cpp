// remote_settings.json as the publisher's service might deliver it: every parameter reads as a
// value in its range or as its default, never a crash.
#include <unistd.h>

#include <fstream>

#include "FuzzSupport.h"
#include "engine/platform/Paths.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"

using namespace wobu;

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  char pattern[] = "/tmp/wobu-fuzz-remote-XXXXXX";
  if (!mkdtemp(pattern)) fuzz::Broken("no temporary folder");
  g_dir = pattern;
  Paths::SetDataDir(g_dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(g_dir + "/remote_settings.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  RemoteSettings& remote = RemoteSettings::Instance();
  remote.Clear();
  for (const HuvrenOnlineParam* p : StaticOnlineParams::All()) {
    const int value = remote.ReadInt(*p);
    if (std::to_string(value) != p->DefaultValue && (value < p->Min || value > p->Max))
      fuzz::Broken("a remote number outside its range");
    (void)remote.ReadSwitch(*p);
    (void)remote.ReadBool(*p);
    (void)remote.ReadString(*p);
  }
  return 0;
}
