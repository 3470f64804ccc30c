// AssetBundleTask: reads one bundle file of the device in the background and reports the loaded bundle.
//
//   AssetBundleTask::Create  - the task of a path and policy, new or existing; new ones are children of the
//                              group "AssetBundle:<policy>" and start in the next frame
//   AssetBundleTask::Progress, Tag, style - progress and tag of download policies; the policy
//
// Every policy reads the file: "Android/<name>" under the data folder when it is there, else under
// the streaming assets. A bundle already loaded is reported without reading the file again. A
// file that is missing or not a bundle ends the task with Fail, naming the file and the reason.
#pragma once

#include <string>

#include "content/asset_bundle.hpp"
#include "content/tasks/normal_task.hpp"

namespace GameFrame::Tasks {

class AssetBundleTask : public NormalTask<Common::AssetBundle> {
public:
    float Progress = 0;
    std::string Tag;
    DownloadStyle style = DownloadStyle::ReadOrDownload;

    static AssetBundleTask& Create(const std::string& path, DownloadStyle style = DownloadStyle::ReadOrDownload);

protected:
    void RunTask() override;

private:
    struct Reading;
    void Finish(Reading& reading);
};

}  // namespace GameFrame::Tasks
