// The park's saved record as the game's C# build declares it: global namespace, fields in
// save order, compiled into an assembly named "Assembly-CSharp".
using System;
using System.Collections.Generic;

[Serializable]
public class PlayerData
{
    public int level;
    public ulong levelProgress;
    public DateTime lastDate;
    public int currentLocation;
    public List<LocationData> locationProgressList;
    public bool sfxOn;
    public bool vibrationOn;
    public bool notificationsOn = true;
}

[Serializable]
public class LocationData
{
    public int locationNumber;
    public int locationLevel;
    public ulong locationLevelProgress;
    public ulong softCurrency;
    public int customerFrequencyLevel;
    public int queueCapacityLevel;
    public int lobbyCapacityLevel;
    public int slidingPeriodLevel;
    public int ticketLevel;
    public int slidesLevel;
    public Dictionary<string, int> ornamentLevels;
    public int baloonLevel;
    public int iceCreamLevel;
    public int vendingMachineLevel;
    public int palmLevel;
    public int barLevel;
    public int buoyLevel;
    public int chairLevel;
    public int stonesLevel;
    public int lighthouseLevel;
    public int aquaGunLevel;
    public int lifeGuardLevel;
}
