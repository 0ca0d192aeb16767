#include "domains/service_controller.h"

#include "unit/simulated/machines_test.h"

namespace vekt {
namespace {

using services::RunState;
using services::StartType;

struct Case {
  /// Fields of the simulated service.
  std::map<Text, int> fields;
  Code result;
  uint64_t milliseconds;
};

class ServiceControllerTest : public MachinesTest {
 protected:
  void Hold(const std::map<Text, int>& fields) {
    const std::string file = "fs1.corp.test/services/Agent";
    std::filesystem::remove(machines.root() / file);
    for (const auto& [key, number] : fields) Set(file, key, ToDecimal(number));
    ASSERT_TRUE(controller.getManagerHandle(u"fs1").ok());
    ASSERT_TRUE(controller.getServiceHandle(u"Agent").ok());
  }

  void Check(const std::vector<Case>& cases, const std::function<Status()>& operation) {
    for (int index = 0; const Case& test : cases) {
      SCOPED_TRACE(index++);
      Hold(test.fields);
      const uint64_t start = services::TickCount();
      EXPECT_EQ(operation().code(), test.result);
      EXPECT_EQ(services::TickCount() - start, test.milliseconds);
    }
  }

  ServiceController controller{[](TextView) {}};
};

TEST_F(ServiceControllerTest, WaitsForAStartOnlyWhileItGetsOn) {
  Check({{{{u"state", 4}}, kOk, 0},
         {{{u"steps", 5}, {u"waitHint", 500}}, kOk, 5'000},
         {{{u"steps", 2}, {u"waitHint", 500'000}}, kOk, 20'000},
         {{{u"afterStart", 2}, {u"waitHint", 30'000}}, services::kRequestTimeout, 33'000},
         {{{u"afterStart", 2}, {u"waitHint", 30'000}, {u"steps", 3}}, services::kRequestTimeout, 39'000},
         {{{u"afterStart", 1}}, services::kRequestTimeout, 0},
         {{{u"afterStart", 1}, {u"exitCode", 1067}}, 1067, 0}},
        [&] { return controller.StartService(); });
}

TEST_F(ServiceControllerTest, WaitsForAStopUntilTheTimeOut) {
  Check({{{{u"state", 1}}, kOk, 0},
         {{{u"state", 4}, {u"steps", 2}, {u"waitHint", 2'000}}, kOk, 6'000},
         {{{u"state", 3}, {u"steps", 2}, {u"waitHint", 2'000}}, kOk, 4'000},
         {{{u"state", 4}, {u"afterStop", 3}, {u"waitHint", 7'000}}, 1460, 35'000},
         {{{u"state", 3}, {u"afterStop", 3}}, 1460, 30'100},
         {{{u"state", 2}, {u"afterStart", 2}}, 1061, 0}},
        [&] { return controller.StopService(); });
}

TEST_F(ServiceControllerTest, DeletesAServiceThatIsAlreadyMarkedForDeletion) {
  Hold({{u"state", 4}});
  EXPECT_TRUE(controller.deleteService().ok());
  EXPECT_TRUE(controller.deleteService().ok());
}

TEST_F(ServiceControllerTest, RestartsAndReconfiguresAServiceThatWasAlreadyInstalled) {
  Hold({{u"state", 4}});
  ASSERT_TRUE(controller.installService({.name = u"Agent"}, ServiceController::IfExists::Open).ok());
  EXPECT_TRUE(controller.restartService().ok());
  EXPECT_EQ(controller.isServiceRunning().value(), RunState::Running);

  EXPECT_EQ(controller.setServiceStartupType(StartType{5}).code(), win32::kInvalidParameter);
  EXPECT_TRUE(controller.setServiceStartupType(StartType::Disabled).ok());
  EXPECT_EQ(controller.getServiceStartupType().value(), StartType::Disabled);
  EXPECT_FALSE(controller.restartService().ok());
  EXPECT_EQ(controller.isServiceRunning().value(), RunState::Stopped);
}

}  // namespace
}  // namespace vekt
