#pragma once

#include "engine/platform/phone_host.h"
#include "engine/scene/scene_object.h"

#include <functional>

namespace vorrel {

class StandInAdScreen;

/// How the stand-in host answers advertisements. Tests set it; the environment variable VORREL_PHONE_ADS sets it for a
/// whole run to "fail", "silent" or "repeat".
struct StandInHostOptions {
    enum class AdOutcome {
        Success, ///< Shows a placeholder, then resumes the game and reports the close.
        Fail,    ///< Reports a failure at once.
        Silent,  ///< Never reports anything.
    };

    AdOutcome outcome = AdOutcome::Success;
    int reportCount = 1;              ///< Each report is sent this many times.
    float interstitialSeconds = 3.0f; ///< Real seconds that a placeholder stays.
    float videoSeconds = 5.0f;
    bool isPlacementValid = true;

    static StandInHostOptions FromEnvironment();
};

/// Our own stand-in for the phone's host libraries, for playing and testing the phone profile on a desktop. It reads
/// the packaged configuration, shows dialogs and plain placeholders for advertisements, and reports back by messages
/// as the real libraries do.
class StandInPhoneHost : public PhoneHost {
public:
    explicit StandInPhoneHost(StandInHostOptions chosen = {});

    StandInHostOptions options;
    std::vector<std::string> calls; ///< Every call, as "method argument ...", for tests to read.

    HostValue GetStaticField(std::string_view className, std::string_view field) override;
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const std::vector<HostValue>& arguments) override;
    HostObject NewObject(std::string_view className) override;
    HostValue CallMethod(const HostObject& target, std::string_view method,
                         const std::vector<HostValue>& arguments) override;

private:
    HostValue CallUtility(std::string_view method, const std::vector<HostValue>& arguments);
    void CallAdBridge(std::string_view method, const std::vector<HostValue>& arguments);
    void ShowAdvertisement(bool isVideo);
    void Report(std::string objectName, std::string method);
    StandInAdScreen& Screen();

    Ref<StandInAdScreen> screen;
    int nextObjectId = 2;
};

/// Installs the stand-in host when the game plays as on a phone.
void InstallStandInPhoneHost();

/// The stand-in host of this run, if there is one.
StandInPhoneHost* StandInHost();

} // namespace vorrel
