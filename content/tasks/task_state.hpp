// The state of a loading task and the policy that says where it gets its resource.
//
//   TaskState         - Ready 0, Running 1, Completed 2
//   DownloadStyle     - ReadOrDownload 0, Read 1, Download 2, ReadAndDownload 3
//   DownloadStyleName - "ReadOrDownload", "Read", ... (names the group element of a policy)
#pragma once

#include <cstdint>
#include <string_view>

namespace GameFrame::Tasks {

enum class TaskState : std::int32_t { Ready = 0, Running = 1, Completed = 2 };

enum class DownloadStyle : std::int32_t { ReadOrDownload = 0, Read = 1, Download = 2, ReadAndDownload = 3 };

constexpr std::string_view DownloadStyleName(DownloadStyle style)
{
    switch (style) {
    case DownloadStyle::ReadOrDownload: return "ReadOrDownload";
    case DownloadStyle::Read: return "Read";
    case DownloadStyle::Download: return "Download";
    case DownloadStyle::ReadAndDownload: return "ReadAndDownload";
    }
    return "Read";
}

}  // namespace GameFrame::Tasks
