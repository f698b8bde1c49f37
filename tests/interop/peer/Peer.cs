// The Mono side of the save-file interop tests and benchmark.
//
//   mono Peer.exe write A.txt [B.txt ...]   record text -> A.bin (BinaryFormatter)
//   mono Peer.exe write-interned A.txt ...  the same, equal ornament keys as one string object
//   mono Peer.exe read A.bin [B.bin ...]    A.bin -> A.bin.txt (record text), or A.bin.err
//   mono Peer.exe bench ROUNDS A.txt        in-memory serialize + deserialize timing
//
// Record text is one "name value" line per field in save order; a location starts with
// "location" and its map with "ornamentLevels null|cleared|COUNT" then COUNT lines
// "ornament KEY VALUE" (inserted in that order; "cleared" is a map added to and emptied).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Peer
{
    static readonly CultureInfo Inv = CultureInfo.InvariantCulture;
    // The game adds ornaments under string literals, so equal keys of different maps are one
    // string object and the formatter writes later ones as references.
    static bool internKeys;

    static int Main(string[] args)
    {
        if (args.Length >= 2 && (args[0] == "write" || args[0] == "write-interned"))
        {
            internKeys = args[0] == "write-interned";
            for (int i = 1; i < args.Length; ++i)
            {
                PlayerData data = Parse(File.ReadAllLines(args[i]));
                string output = Path.ChangeExtension(args[i], ".bin");
                using (var file = File.Create(output))
                    new BinaryFormatter().Serialize(file, data);
            }
            return 0;
        }
        if (args.Length >= 2 && args[0] == "read")
        {
            for (int i = 1; i < args.Length; ++i)
            {
                try
                {
                    object root;
                    using (var file = File.OpenRead(args[i]))
                        root = new BinaryFormatter().Deserialize(file);
                    File.WriteAllText(args[i] + ".txt", Print((PlayerData)root));
                }
                catch (Exception e)
                {
                    File.WriteAllText(args[i] + ".err", e.GetType().Name + ": " + e.Message);
                }
            }
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench")
        {
            Bench(int.Parse(args[1], Inv), Parse(File.ReadAllLines(args[2])));
            return 0;
        }
        Console.Error.WriteLine("usage: Peer.exe write TXT... | read BIN... | bench ROUNDS TXT");
        return 2;
    }

    static void Bench(int rounds, PlayerData data)
    {
        var formatter = new BinaryFormatter();
        var stream = new MemoryStream();
        for (int i = 0; i < rounds / 10 + 1; ++i)
            RoundTrip(formatter, stream, data);
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < rounds; ++i)
            RoundTrip(formatter, stream, data);
        watch.Stop();
        double micros = watch.Elapsed.TotalMilliseconds * 1000.0 / rounds;
        Console.WriteLine(micros.ToString("F2", Inv));
    }

    static void RoundTrip(BinaryFormatter formatter, MemoryStream stream, PlayerData data)
    {
        stream.SetLength(0);
        formatter.Serialize(stream, data);
        stream.Position = 0;
        if (!(formatter.Deserialize(stream) is PlayerData))
            throw new InvalidDataException("root is not PlayerData");
    }

    class Lines
    {
        readonly string[] lines;
        int next;
        public Lines(string[] lines) { this.lines = lines; }

        public string[] Take(string name)
        {
            while (next < lines.Length && lines[next].Trim().Length == 0)
                ++next;
            if (next >= lines.Length)
                throw new InvalidDataException("missing " + name);
            string[] parts = lines[next++].Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
            if (parts[0] != name)
                throw new InvalidDataException("expected " + name + ", got " + parts[0]);
            return parts;
        }
        public int Int(string name) { return int.Parse(Take(name)[1], Inv); }
        public ulong ULong(string name) { return ulong.Parse(Take(name)[1], Inv); }
        public bool Bool(string name) { return bool.Parse(Take(name)[1]); }
    }

    static PlayerData Parse(string[] text)
    {
        var lines = new Lines(text);
        var data = new PlayerData();
        data.level = lines.Int("level");
        data.levelProgress = lines.ULong("levelProgress");
        string[] date = lines.Take("lastDate");
        data.lastDate = new DateTime(long.Parse(date[1], Inv), (DateTimeKind)int.Parse(date[2], Inv));
        data.currentLocation = lines.Int("currentLocation");
        int count = lines.Int("locations");
        data.locationProgressList = count < 0 ? null : new List<LocationData>();
        data.sfxOn = lines.Bool("sfxOn");
        data.vibrationOn = lines.Bool("vibrationOn");
        data.notificationsOn = lines.Bool("notificationsOn");
        for (int i = 0; i < count; ++i)
            data.locationProgressList.Add(ParseLocation(lines));
        return data;
    }

    static LocationData ParseLocation(Lines lines)
    {
        lines.Take("location");
        var l = new LocationData();
        l.locationNumber = lines.Int("locationNumber");
        l.locationLevel = lines.Int("locationLevel");
        l.locationLevelProgress = lines.ULong("locationLevelProgress");
        l.softCurrency = lines.ULong("softCurrency");
        l.customerFrequencyLevel = lines.Int("customerFrequencyLevel");
        l.queueCapacityLevel = lines.Int("queueCapacityLevel");
        l.lobbyCapacityLevel = lines.Int("lobbyCapacityLevel");
        l.slidingPeriodLevel = lines.Int("slidingPeriodLevel");
        l.ticketLevel = lines.Int("ticketLevel");
        l.slidesLevel = lines.Int("slidesLevel");
        l.ornamentLevels = ParseMap(lines);
        l.baloonLevel = lines.Int("baloonLevel");
        l.iceCreamLevel = lines.Int("iceCreamLevel");
        l.vendingMachineLevel = lines.Int("vendingMachineLevel");
        l.palmLevel = lines.Int("palmLevel");
        l.barLevel = lines.Int("barLevel");
        l.buoyLevel = lines.Int("buoyLevel");
        l.chairLevel = lines.Int("chairLevel");
        l.stonesLevel = lines.Int("stonesLevel");
        l.lighthouseLevel = lines.Int("lighthouseLevel");
        l.aquaGunLevel = lines.Int("aquaGunLevel");
        l.lifeGuardLevel = lines.Int("lifeGuardLevel");
        return l;
    }

    static Dictionary<string, int> ParseMap(Lines lines)
    {
        string form = lines.Take("ornamentLevels")[1];
        if (form == "null")
            return null;
        var map = new Dictionary<string, int>();
        if (form == "cleared")
        {
            map.Add("gone", 1);
            map.Remove("gone");
            return map;
        }
        int count = int.Parse(form, Inv);
        for (int i = 0; i < count; ++i)
        {
            string[] entry = lines.Take("ornament");
            string key = internKeys ? string.Intern(entry[1]) : entry[1];
            map.Add(key, int.Parse(entry[2], Inv));
        }
        return map;
    }

    static string Print(PlayerData d)
    {
        var s = new StringBuilder();
        Line(s, "level", d.level);
        Line(s, "levelProgress", d.levelProgress);
        s.Append("lastDate ").Append(d.lastDate.Ticks.ToString(Inv)).Append(' ')
            .Append(((int)d.lastDate.Kind).ToString(Inv)).Append('\n');
        Line(s, "currentLocation", d.currentLocation);
        Line(s, "locations", d.locationProgressList == null ? -1 : d.locationProgressList.Count);
        Line(s, "sfxOn", d.sfxOn);
        Line(s, "vibrationOn", d.vibrationOn);
        Line(s, "notificationsOn", d.notificationsOn);
        if (d.locationProgressList != null)
            foreach (LocationData l in d.locationProgressList)
                PrintLocation(s, l);
        return s.ToString();
    }

    static void PrintLocation(StringBuilder s, LocationData l)
    {
        s.Append("location\n");
        Line(s, "locationNumber", l.locationNumber);
        Line(s, "locationLevel", l.locationLevel);
        Line(s, "locationLevelProgress", l.locationLevelProgress);
        Line(s, "softCurrency", l.softCurrency);
        Line(s, "customerFrequencyLevel", l.customerFrequencyLevel);
        Line(s, "queueCapacityLevel", l.queueCapacityLevel);
        Line(s, "lobbyCapacityLevel", l.lobbyCapacityLevel);
        Line(s, "slidingPeriodLevel", l.slidingPeriodLevel);
        Line(s, "ticketLevel", l.ticketLevel);
        Line(s, "slidesLevel", l.slidesLevel);
        if (l.ornamentLevels == null)
        {
            s.Append("ornamentLevels null\n");
        }
        else
        {
            // Sorted by ordinal key so both sides print a map the same way.
            var keys = new List<string>(l.ornamentLevels.Keys);
            keys.Sort(string.CompareOrdinal);
            Line(s, "ornamentLevels", keys.Count);
            foreach (string key in keys)
                s.Append("ornament ").Append(key).Append(' ')
                    .Append(l.ornamentLevels[key].ToString(Inv)).Append('\n');
        }
        Line(s, "baloonLevel", l.baloonLevel);
        Line(s, "iceCreamLevel", l.iceCreamLevel);
        Line(s, "vendingMachineLevel", l.vendingMachineLevel);
        Line(s, "palmLevel", l.palmLevel);
        Line(s, "barLevel", l.barLevel);
        Line(s, "buoyLevel", l.buoyLevel);
        Line(s, "chairLevel", l.chairLevel);
        Line(s, "stonesLevel", l.stonesLevel);
        Line(s, "lighthouseLevel", l.lighthouseLevel);
        Line(s, "aquaGunLevel", l.aquaGunLevel);
        Line(s, "lifeGuardLevel", l.lifeGuardLevel);
    }

    static void Line(StringBuilder s, string name, long value)
    {
        s.Append(name).Append(' ').Append(value.ToString(Inv)).Append('\n');
    }
    static void Line(StringBuilder s, string name, ulong value)
    {
        s.Append(name).Append(' ').Append(value.ToString(Inv)).Append('\n');
    }
    static void Line(StringBuilder s, string name, bool value)
    {
        s.Append(name).Append(' ').Append(value ? "true" : "false").Append('\n');
    }
}
