#include "platform/single_instance.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

using test::TempFolder;

TEST(SingleInstance, OnlyOneHolderAtATime)
{
    TempFolder folder;
    const QString path = QString::fromStdString(folder / "kolvfe.lock");
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.acquire());
        SingleInstance second(path);
        EXPECT_FALSE(second.acquire());
    }
    SingleInstance afterwards(path);
    EXPECT_TRUE(afterwards.acquire());
}

TEST(SingleInstance, ALockOfAVanishedProcessIsTakenOver)
{
    TempFolder folder;
    // The lock file format of QLockFile: PID, application name, host name. PID 2^22+1 exceeds
    // the kernel's largest PID, so no such process runs.
    folder.write("kolvfe.lock", "4194305\nkolvfe\n" + std::string());
    SingleInstance instance(QString::fromStdString(folder / "kolvfe.lock"));
    EXPECT_TRUE(instance.acquire());
}

}  // namespace
}  // namespace kolv
