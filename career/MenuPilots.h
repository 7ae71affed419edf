// The pilots screen: assigns a pilot to a seat of the plane shown in the hangar, trains a pilot's
// skill for silver and recruits new pilots for gold from a batch of generated candidates.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Pilot;
class PilotInfoTag;
class PlayerPlane;

class MenuPilots : public eng::Component {
    ZEL_COMPONENT(MenuPilots, eng::Component)
public:
    enum class eMode { Assign = 0, Train = 1, Recruit = 2 };

    eng::Handle<PilotInfoTag> pilotTag, pilotTagNext;
    eng::Handle<eng::GameObject> trainWindow, hangarWindow, baseWindow, buttonShowRecruit;
    eng::Handle<eng::GameObject> recruitTutorialHand;
    std::vector<eng::Handle<eng::GameObject>> hideInAssignMode;

    eMode mode = eMode::Train;
    int firstButtonIdex = -1;
    std::vector<eng::Handle<PilotInfoTag>> buttons;
    float showRecruitOffsetY = 0;
    bool fillPilots = false;
    eng::Handle<PilotInfoTag> buttonOpenedTraining;
    eng::Vector3 recruitTutorialHandDefaultLocation;

    static inline eng::Handle<MenuPilots> instance;
    /// The batch of candidates; an empty slot is a recruited one. Not saved.
    static inline std::vector<std::shared_ptr<Pilot>> pilotsToRecruit;

    static bool IsOpen();
    /// 4 to 6 candidates, skills in the order fighter pilot, bomber pilot, bombardier, levels 1 to 3.
    static void InitPilotsToRecruit();
    static bool HasCandidates();
    /// The first skill with a level above 0 (0 when none).
    static int ActiveSkill(const Pilot& p);
    /// Silver for one level of the active skill; 0 when fully trained.
    static int TrainPrice(const Pilot& p);
    static bool Train(Pilot& p);
    /// Gold, barracks room; the candidate joins the roster and leaves the batch.
    static bool Recruit(const std::shared_ptr<Pilot>& candidate);
    /// Seats the pilot at the chosen seat of the shown plane; a seat the plane does not have is refused.
    static bool AssignToSeat(Pilot& p, PlayerPlane& plane, int seat);
    /// The cards of a rebuild in order: ready, in a plane, wounded (not in Assign mode), then candidates.
    static std::vector<Pilot*> ListedPilots(eMode mode, int seatSkill, const PlayerPlane* shown);
    /// The card the tutorial's hand points at, as an index into `listed`; -1 leaves the hand where it is.
    /// Seating: the first ready pilot for an empty seat of the second plane, else the first candidate;
    /// recruiting: the first candidate for an empty seat that no free pilot can fill.
    static int TutorialHandCard(const std::vector<Pilot*>& listed);

    void Assign();
    void TrainMode();
    void RecruitMode();
    void GoBack();
    /// Train mode only: opens the training window on the card's pilot, hiding the screen; false otherwise.
    bool StartTraining(PilotInfoTag* card, const std::shared_ptr<Pilot>& pilot);
    /// Scrolls the list to the first candidate, or back to the top when it is there already.
    void OnShowRecruits();
    void RemovePilot(const Pilot* p);
    void UpdatePilotsList(bool afterRecruit);
    bool IsAssignMode() const { return mode == eMode::Assign; }
    void Rebuild(bool afterRecruit);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMode(eMode m);
};
