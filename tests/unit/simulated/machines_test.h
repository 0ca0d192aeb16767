#pragma once

#include <cstdlib>
#include <fstream>

#include "base/sddl.h"
#include "platform/file_security.h"
#include "platform/simulated/record.h"
#include "unit/scratch_folder.h"

namespace vekt {

/// The local machine and the server fs1.corp.test, which shares C:\Data as "Data".
class MachinesTest : public testing::Test {
 protected:
  static constexpr std::string_view kServer = "fs1.corp.test";

  MachinesTest() {
    setenv("VEKT_MACHINES", machines.root().c_str(), 1);
    std::filesystem::create_directories(machines.root() / "localhost/drives/C");
    std::filesystem::create_directories(OnServer("Data"));
    Set("fs1.corp.test/shares/Data", u"name", u"Data");
    Set("fs1.corp.test/shares/Data", u"path", u"C:\\Data");
  }
  ~MachinesTest() override { unsetenv("VEKT_MACHINES"); }

  /// The real path of an item on the server's drive.
  std::filesystem::path OnServer(std::string_view path) const { return machines.root() / kServer / "drives/C" / path; }
  static Text Shared(TextView path) { return Concat(uR"(\\fs1\Data\)", path); }

  void Set(const std::string& file, TextView key, TextView value) const {
    simulated::Record record = simulated::Record::Load(machines.root() / file);
    record.Set(key, value);
    ASSERT_TRUE(record.Save(machines.root() / file).ok());
  }
  void SeedSecurity(const std::string& path, TextView sddl) const { Set(OnServer(path + ":info"), u"security", sddl); }
  void Script(std::string_view host, std::string_view operation, Code code, std::string_view subject = {}) const {
    std::ofstream(machines.root() / host / "failures", std::ios::app)
        << operation << '\t' << code << '\t' << subject << '\n';
  }

  static std::string SddlOf(TextView path, SecurityParts parts = kDaclPart) {
    return ToUtf8(ToSddl(files::ReadSecurity(path, parts).value()).value());
  }

  ScratchFolder machines;
};

}  // namespace vekt
