// cli_parse.h: the tools' command lines end as every program of the project ends them: help
// and version with 0, a command line the tool cannot use with its message and status 2.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>

constexpr int kToolUsageStatus = 2;

inline const char* tool_name(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

#define ROAM_CLI_PARSE(app, argc, argv)                                                     \
    do {                                                                                     \
        try {                                                                                \
            (app).parse((argc), (argv));                                                     \
        } catch (const CLI::CallForHelp& e) {                                                \
            return (app).exit(e);                                                            \
        } catch (const CLI::CallForAllHelp& e) {                                             \
            return (app).exit(e);                                                            \
        } catch (const CLI::CallForVersion& e) {                                             \
            return (app).exit(e);                                                            \
        } catch (const CLI::ParseError& e) {                                                 \
            std::fprintf(stderr, "%s: %s\n", tool_name((argv)[0]), e.what());                 \
            return kToolUsageStatus;                                                         \
        }                                                                                    \
    } while (0)
