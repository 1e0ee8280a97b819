#pragma once
#include <QString>

// Folders of the build tree the tests read from or write pictures to.
namespace TestPaths {
inline QString shareDir()
{
    return QStringLiteral(JRV_TEST_SHARE_DIR);
}
inline QString binDir()
{
    return QStringLiteral(JRV_TEST_BIN_DIR);
}
// The apps built with the tests' web addresses (loopback): <appDir>/<appType>
inline QString appDir()
{
    return QStringLiteral(JRV_TEST_APP_DIR);
}
inline QString sourceDir()
{
    return QStringLiteral(JRV_TEST_SOURCE_DIR);
}
inline QString outputDir()
{
    return QStringLiteral(JRV_TEST_OUTPUT_DIR);
}
// Content databases of both editions: <contentDir>/<SKU>/<appType>/content.db
inline QString contentDir()
{
    return QStringLiteral(JRV_TEST_CONTENT_DIR);
}
}
