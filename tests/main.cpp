/*
 * Runs the linked tests, with the printed log set to warnings.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    vorrel::SetPrintedLogLevel(vorrel::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
