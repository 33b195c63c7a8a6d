/*
 * Looks through the arguments from left to right and lets the first version or help option decide:
 * its text goes to stdout and 0 comes back as the exit code, while nullopt tells main to go on
 * starting.
 */
#include "app/command_line.h"

#include "app/app_paths.h"
#include "app/settings.h"

#include <QString>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool is(const char* argument, const char* shortForm, const char* longForm) {
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

QString helpText() {
    // One arg() call with three strings fills all places in a single pass, so a percent sign
    // inside a path is not taken for a marker.
    return u"用法：pelx [选项]\n"
           u"固定资产管理系统：固定资产的卡片、变动和借还记录，资产清单、统计和折旧费用分配表。\n"
           u"\n"
           u"选项：\n"
           u"  -h, --help     显示本说明并退出\n"
           u"  -v, --version  显示版本并退出\n"
           u"\n"
           u"在当前目录有 pelx.db 或 ODBC 驱动库时，程序使用当前目录；否则使用设置\n"
           u"register/folder 中的数据库文件夹，首次启动时在那里新建数据库。\n"
           u"  设置文件：%1\n"
           u"  默认数据库文件夹：%2\n"
           u"  日志：%3\n"_s.arg(settingsFilePath(), defaultRegisterFolder(), logFilePath());
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // argv[0] is the program itself. With "-h -v" the help is printed and the version is not.
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-v", "--version")) {
            std::printf("pelx %s\n", PELX_VERSION);
            return 0;
        }
        if (is(argv[i], "-h", "--help")) {
            std::fputs(helpText().toUtf8().constData(), stdout);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace pelx
