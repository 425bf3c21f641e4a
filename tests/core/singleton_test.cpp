/*
 * Checks that a singleton belongs to its scene: it is created on first request, found again on
 * later ones, and gone for good in that scene once shut down, while another scene's instance lives
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/log.h"

namespace {

struct Counter {
    int value = 0;
};

// One instance per scene, kept by the scene: two scenes never share it.
TEST(SingletonTest, OneInstancePerSceneAndNullAfterShutDown) {
    platform::Scene a;
    platform::Scene b;
    Counter* first = Singleton<Counter>::Instance(a);
    ASSERT_NE(first, nullptr);
    first->value = 7;
    EXPECT_EQ(Singleton<Counter>::Instance(a), first);
    Counter* other = Singleton<Counter>::Instance(b);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->value, 0);
    // The instance hangs in the scene under a node named from the type's typeid name plus a
    // suffix.
    EXPECT_NE(a.find(std::string(typeid(Counter).name()) + " (Singleton)"), nullptr);

    std::vector<std::string> warnings;
    auto previous =
        platform::setLogSink([&](platform::LogLevel, const std::string& m) { warnings.push_back(m); });
    Singleton<Counter>::ShutDown(a);
    EXPECT_EQ(Singleton<Counter>::Instance(a), nullptr);
    EXPECT_EQ(Singleton<Counter>::Instance(b), other) << "the other scene keeps its own";
    // The sink writes to a local vector, so the old one goes back before an ASSERT can leave the
    // test early.
    platform::setLogSink(previous);
    // One warning in total: it comes from asking scene A after the shutdown, and scene B's request
    // adds none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("already destroyed. Returning null."), std::string::npos);
}

}  // namespace
