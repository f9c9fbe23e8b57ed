#pragma once

#include "Ctrl/CModuleBase.h"
#include "Ctrl/PlayerInfo.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Corps.h"
#include "SourceCtrl/PropertyMap.h"
#include "engine/core/Clock.h"

/// A facility's row of the corps table at a level.
const PropertyMap& facilityRow(CorpsFacility facility, int level);
/// What a donation is taken from; nothing for an unknown kind.
std::optional<Resource> resourceOf(Donation donation);

/// The player's corps, and the words of the role record that depend on it.
class CConsortiaInfoCtrl : public CModuleBase {
public:
    using Members = std::map<int, MSG_RESP_CONSORTIAMEMBER_TEMP>;
    static constexpr int kNone = -1;

    /// The last answer of each kind.
    struct Answers {
        std::vector<MSG_RESP_CONSORTIAINFO_TEMP> corpsList;
        int corpsListValue = kNone;
        std::vector<MSG_RESP_CONSORTIAAUTHUSER_TEMP> applicants;
        std::vector<MSG_RESP_CONSORTIARANK_TEMP> ranking;
        int rankingTotal = kNone;
        MSG_RESP_CONSORTIATHROWRANK donors{};
        MSG_RESP_CONSORTIASTAR stars{};
        MSG_RESP_CONSORTIAFIELD fields{};
        MSG_RESP_CONSORTIAUPDATAVALUE bonuses{};
        MSG_RESP_CONSORTIAEVENT events{};
    };

    void Init() override;
    void clear() override;
    /// Forgets the corps, its members and applicants, and announces that the player has none.
    void ClearCache();

    int corpsId() const { return corpsId_; }
    const MSG_RESP_CONSORTIAMYSELF& GetConsortiaMyself() const { return own_; }
    const Members& GetConsortiaMember() const { return members_; }
    int GetMyJob() const { return myJob_; }
    const Answers& answers() const { return answers_; }
    /// When the running upgrade's seconds were received.
    engine::clock::TimePoint getUpgradeStartTime() const { return upgradeStart_; }
    /// kFacilityNotBuilt for one that the corps lacks.
    int facilityLevel(CorpsFacility facility) const;

    /// The corps' own title for a job, or else the default.
    std::string GetJobName(int job) const;
    void SetJobName(const ConsortiaJobName& names) { own_.jobNames = names; }
    void SetNotice(std::string_view text) { own_.notice = text; }
    void SetProclaim(std::string_view text) { own_.proclamation = text; }

    void RemoveAuthUser(int playerId);
    /// Drops a member; for the player, the whole corps.
    void DealMember(int playerId);

private:
    void do_MSG_RESP_CREATECONSORTIA(const MSG_RESP_CREATECONSORTIA& answer);
    void do_MSG_RESP_CONSORTIAMYSELF(const MSG_RESP_CONSORTIAMYSELF& corps);
    void do_MSG_RESP_CONSORTIAMEMBER(const MSG_RESP_CONSORTIAMEMBER&,
                                     std::span<const MSG_RESP_CONSORTIAMEMBER_TEMP> members);
    void do_MSG_RESP_CONSORTIAINFO(const MSG_RESP_CONSORTIAINFO& list,
                                   std::span<const MSG_RESP_CONSORTIAINFO_TEMP> entries);
    void do_MSG_RESP_CONSORTIARANK(const MSG_RESP_CONSORTIARANK& page,
                                   std::span<const MSG_RESP_CONSORTIARANK_TEMP> entries);
    void do_MSG_RESP_CONSORTIAAUTHUSER(const MSG_RESP_CONSORTIAAUTHUSER&,
                                       std::span<const MSG_RESP_CONSORTIAAUTHUSER_TEMP> entries);
    void do_MSG_RESP_CONSORTIASETOFFICIAL(const MSG_RESP_CONSORTIASETOFFICIAL& answer);
    void do_MSG_RESP_OPERATECONSORTIABRO(const MSG_RESP_OPERATECONSORTIABRO& notice);
    void do_MSG_RESP_CONSORTIATHROWVALUE(const MSG_RESP_CONSORTIATHROWVALUE& answer);
    void do_MSG_RESP_CONSORTIAGIVEN(const MSG_RESP_CONSORTIAGIVEN& answer);
    void do_MSG_RESP_CONSORTIAUPGRADE(const MSG_RESP_CONSORTIAUPGRADE& answer);
    void do_MSG_RESP_CONSORTIAUPGRADECANCEL(const MSG_RESP_CONSORTIAUPGRADECANCEL& answer);
    void do_MSG_RESP_CONSORTIAUPGRADECOMPLETE(const MSG_RESP_CONSORTIAUPGRADECOMPLETE& notice);
    void do_MSG_RESP_CONSORTIAUPDATAVALUE(const MSG_RESP_CONSORTIAUPDATAVALUE& answer);
    void do_MSG_RESP_CONSORTIABUYGOODS(const MSG_RESP_CONSORTIABUYGOODS& answer);
    void do_MSG_RESP_CONSORTIATHROWRANK(const MSG_RESP_CONSORTIATHROWRANK& page) { answers_.donors = page; }
    void do_MSG_RESP_CONSORTIASTAR(const MSG_RESP_CONSORTIASTAR& stars) { answers_.stars = stars; }
    void do_MSG_RESP_CONSORTIAFIELD(const MSG_RESP_CONSORTIAFIELD& fields) { answers_.fields = fields; }
    void do_MSG_RESP_CONSORTIAEVENT(const MSG_RESP_CONSORTIAEVENT& page) { answers_.events = page; }
    void do_MSG_RESP_CONSORTIAWEALTH(const MSG_RESP_CONSORTIAWEALTH& notice) { own_.wealth = notice.wealth; }
    void do_MSG_RESP_CONSORTIABUILDING(const MSG_RESP_CONSORTIABUILDING& answer) { own_.wealth = answer.wealth; }

    void setCorpsId(int id);

    int corpsId_ = kNone;
    int myJob_ = kNone;
    MSG_RESP_CONSORTIAMYSELF own_{};
    Members members_;
    engine::clock::TimePoint upgradeStart_;
    Answers answers_;
};
