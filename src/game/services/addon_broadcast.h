#pragma once

#include "game/services/tolvane_tracker_template.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

/// Passes every report to each of its trackers in turn.
class AddonBroadcast : public TolvaneTrackerTemplate {
public:
    /// At most one tracker of each class.
    template <class T>
    void RegisterAddon()
    {
        for (const auto& addon : addons) {
            if (addon && typeid(*addon) == typeid(T))
                return;
        }
        addons.push_back(std::make_unique<T>());
    }

    void Init() override;
    /// The first tracker's.
    std::string GetChannelID() override;
    void SetChargeRecordEnabled(bool value) override;
    void RecordUser() override;
    void RecordServer(const std::string& serverName) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& EventName) override;

    const std::vector<std::unique_ptr<TolvaneTrackerTemplate>>& Addons() const { return addons; }

private:
    template <class Call>
    void ForEach(Call call)
    {
        for (const auto& addon : addons) {
            if (addon)
                call(*addon);
        }
    }

    std::vector<std::unique_ptr<TolvaneTrackerTemplate>> addons;
};

} // namespace vorrel::com::pelidor::tolvane
