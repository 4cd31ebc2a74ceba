# Level 4, Europe: hidden words, map places and the free-text questions F and G. The lines
# between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 34 EUHiddenWords
# generate hidden europe
# countries.tsv ALB capital
Tirana,psruyainT
# countries.tsv AUT capital
Vienna,monihkeaV
# countries.tsv BLR capital
Minsk,Mshiklnob
# countries.tsv BGR capital
Sofia,Safioprtu
# countries.tsv HRV capital
Zagreb,redgacbkZ
# countries.tsv CZE capital
Prague,uregalnoP
# countries.tsv FRA name
France,redgacbnF
# countries.tsv FRA capital
Paris,Putsrycai
# countries.tsv DEU capital
Berlin,relmnoikB
# countries.tsv GRC name
Greece,redacbikG
# countries.tsv GRC capital
Athens,hutsrpAen
# countries.tsv IRL capital
Dublin,ubcaeinlD
# countries.tsv ITA name
Italy,tycagedlI
# countries.tsv ITA capital
Rome,kihonmleR
# countries.tsv LVA name
Latvia,Lpsrutvai
# countries.tsv LVA capital
Riga,Romlkihga
# countries.tsv LIE capital
Vaduz,Vuzbcagde
# countries.tsv MLT name
Malta,Macbedglt
# countries.tsv MCO name
Monaco,upsronacM
# countries.tsv MKD capital
Skopje,ejkoprtuS
# countries.tsv NOR name
Norway,ywrNogdea
# countries.tsv NOR capital
Oslo,Oloutpsry
# countries.tsv POL name
Poland,klnoadPtu
# countries.tsv POL capital
Warsaw,Wamlonwsr
# countries.tsv PRT capital
Lisbon,Lonibypsr
# countries.tsv SRB name
Serbia,Sebanlmir
# countries.tsv ESP name
Spain,tionaSpru
# countries.tsv ESP capital
Madrid,Molkihdar
# countries.tsv SWE name
Sweden,denprtuwS
# countries.tsv CHE capital
Bern,Byutsrpne
# countries.tsv UKR capital
Kyiv,Kyvmlonih
# countries.tsv GBR capital
London,Lturpydno
# Britannica, Rhine River
Rhine,bcadehinR
# Britannica, Danube River
Danube,ysutnabeD
# Britannica, River Thames
Thames,Teanolmhs
# Britannica, Seine River
Seine,enitupryS
# Britannica, Loire River
Loire,cbedgiorL
# Britannica, Alps
Alps,ytuprslgA
# end generate

section 54 EUMapPlaces
# generate map-countries europe
# atlas places/europe-area.tsv AUT label point (363, 190)
Austria,363,190
# atlas places/europe-area.tsv BLR label point (410, 149)
Belarus,410,149
# atlas places/europe-area.tsv BGR label point (409, 215)
Bulgaria,409,215
# atlas places/europe-area.tsv CZE label point (363, 177)
Czech Republic,363,177
# atlas places/europe-area.tsv DNK label point (343, 140)
Denmark,343,140
# atlas places/europe-area.tsv EST label point (396, 120)
Estonia,396,120
# atlas places/europe-area.tsv FIN label point (392, 97)
Finland,392,97
# atlas places/europe-area.tsv FRA label point (314, 190)
France,314,190
# atlas places/europe-area.tsv DEU label point (344, 168)
Germany,344,168
# atlas places/europe-area.tsv GRC label point (397, 234)
Greece,397,234
# atlas places/europe-area.tsv HUN label point (385, 191)
Hungary,385,191
# atlas places/europe-area.tsv ISL label point (279, 71)
Iceland,279,71
# atlas places/europe-area.tsv IRL label point (284, 149)
Ireland,284,149
# atlas places/europe-area.tsv ITA label point (347, 205)
Italy,347,205
# atlas places/europe-area.tsv LTU label point (395, 141)
Lithuania,395,141
# atlas places/europe-area.tsv LUX label point (330, 176)
Luxembourg,330,176
# atlas places/europe-area.tsv MLT label point (365, 259)
Malta,365,259
# atlas places/europe-area.tsv MDA label point (418, 183)
Moldova,418,183
# atlas places/europe-area.tsv NLD label point (330, 161)
Netherlands,330,161
# atlas places/europe-area.tsv NOR label point (347, 109)
Norway,347,109
# atlas places/europe-area.tsv POL label point (381, 162)
Poland,381,162
# atlas places/europe-area.tsv PRT label point (263, 222)
Portugal,263,222
# atlas places/europe-area.tsv ROU label point (406, 196)
Romania,406,196
# atlas places/europe-area.tsv SRB label point (390, 209)
Serbia,390,209
# atlas places/europe-area.tsv ESP label point (282, 229)
Spain,282,229
# atlas places/europe-area.tsv SWE label point (367, 88)
Sweden,367,88
# atlas places/europe-area.tsv UKR label point (431, 169)
Ukraine,431,169
# atlas places/europe-area.tsv GBR label point (305, 157)
United Kingdom,305,157
# end generate

section 64 EUCapitals
# generate capital europe
# countries.tsv ALB capital "Tirana" = countries-list AL.capital = country-json "Albania"; wrong: capital of BLR, capital of GBR, capital of NLD
What is the capital of Albania?;Tirana;Minsk;London;Amsterdam;1
# countries.tsv AND capital "Andorra la Vella" = countries-list AD.capital = country-json "Andorra"; wrong: capital of GRC, capital of SVK, capital of POL
What is the capital of Andorra?;Athens;Andorra la Vella;Bratislava;Warsaw;2
# countries.tsv AUT capital "Vienna" = countries-list AT.capital; country-json "Austria" has "Wien" (local or older name; the two above agree); wrong: capital of ISL, capital of SVN, capital of EST
What is the capital of Austria?;Reykjavik;Ljubljana;Vienna;Tallinn;3
# countries.tsv BLR capital "Minsk" = countries-list BY.capital = country-json "Belarus"; wrong: capital of GRC, capital of LIE, capital of ISL
What is the capital of Belarus?;Athens;Vaduz;Reykjavik;Minsk;4
# countries.tsv BEL capital "Brussels" = countries-list BE.capital; country-json "Belgium" has "Bruxelles [Brussel]" (local or older name; the two above agree); wrong: capital of AND, capital of MCO, capital of SVK
What is the capital of Belgium?;Brussels;Andorra la Vella;Monaco;Bratislava;1
# countries.tsv BIH capital "Sarajevo" = countries-list BA.capital = country-json "Bosnia and Herzegovina"; wrong: capital of HRV, capital of NLD, capital of LTU
What is the capital of Bosnia and Herzegovina?;Zagreb;Sarajevo;Amsterdam;Vilnius;2
# countries.tsv BGR capital "Sofia" = countries-list BG.capital = country-json "Bulgaria"; wrong: capital of FIN, capital of MDA, capital of LUX
What is the capital of Bulgaria?;Helsinki;Chisinau;Sofia;Luxembourg;3
# countries.tsv HRV capital "Zagreb" = countries-list HR.capital = country-json "Croatia"; wrong: capital of SRB, capital of SVK, capital of BEL
What is the capital of Croatia?;Belgrade;Bratislava;Brussels;Zagreb;4
# countries.tsv CZE capital "Prague" = countries-list CZ.capital; country-json "Czech Republic" has "Praha" (local or older name; the two above agree); wrong: capital of UKR, capital of VAT, capital of LIE
What is the capital of the Czech Republic?;Prague;Kyiv;Vatican City;Vaduz;1
# countries.tsv DNK capital "Copenhagen" = countries-list DK.capital = country-json "Denmark"; wrong: capital of POL, capital of SWE, capital of BIH
What is the capital of Denmark?;Warsaw;Copenhagen;Stockholm;Sarajevo;2
# countries.tsv EST capital "Tallinn" = countries-list EE.capital = country-json "Estonia"; wrong: capital of PRT, capital of FRA, capital of SMR
What is the capital of Estonia?;Lisbon;Paris;Tallinn;San Marino;3
# countries.tsv FIN capital "Helsinki" = countries-list FI.capital; country-json "Finland" has "Helsinki [Helsingfors]" (local or older name; the two above agree); wrong: capital of BIH, capital of GRC, capital of DNK
What is the capital of Finland?;Sarajevo;Athens;Copenhagen;Helsinki;4
# countries.tsv FRA capital "Paris" = countries-list FR.capital = country-json "France"; wrong: capital of BEL, capital of UKR, capital of ITA
What is the capital of France?;Paris;Brussels;Kyiv;Rome;1
# countries.tsv DEU capital "Berlin" = countries-list DE.capital = country-json "Germany"; wrong: capital of SVK, capital of UKR, capital of MLT
What is the capital of Germany?;Bratislava;Berlin;Kyiv;Valletta;2
# countries.tsv GRC capital "Athens" = countries-list GR.capital; country-json "Greece" has "Athenai" (local or older name; the two above agree); wrong: capital of BIH, capital of LUX, capital of ALB
What is the capital of Greece?;Sarajevo;Luxembourg;Athens;Tirana;3
# countries.tsv HUN capital "Budapest" = countries-list HU.capital = country-json "Hungary"; wrong: capital of LUX, capital of BGR, capital of UKR
What is the capital of Hungary?;Luxembourg;Sofia;Kyiv;Budapest;4
# countries.tsv ISL capital "Reykjavik" = countries-list IS.capital = country-json "Iceland"; wrong: capital of BEL, capital of CHE, capital of MCO
What is the capital of Iceland?;Reykjavik;Brussels;Bern;Monaco;1
# countries.tsv IRL capital "Dublin" = countries-list IE.capital = country-json "Ireland"; wrong: capital of BEL, capital of UKR, capital of FIN
What is the capital of Ireland?;Brussels;Dublin;Kyiv;Helsinki;2
# countries.tsv ITA capital "Rome" = countries-list IT.capital; country-json "Italy" has "Roma" (local or older name; the two above agree); wrong: capital of FIN, capital of LIE, capital of AUT
What is the capital of Italy?;Helsinki;Vaduz;Rome;Vienna;3
# countries.tsv LVA capital "Riga" = countries-list LV.capital = country-json "Latvia"; wrong: capital of MCO, capital of DNK, capital of ESP
What is the capital of Latvia?;Monaco;Copenhagen;Madrid;Riga;4
# countries.tsv LIE capital "Vaduz" = countries-list LI.capital = country-json "Liechtenstein"; wrong: capital of BEL, capital of ROU, capital of AUT
What is the capital of Liechtenstein?;Vaduz;Brussels;Bucharest;Vienna;1
# countries.tsv LTU capital "Vilnius" = countries-list LT.capital = country-json "Lithuania"; wrong: capital of HUN, capital of BLR, capital of MKD
What is the capital of Lithuania?;Budapest;Vilnius;Minsk;Skopje;2
# countries.tsv LUX capital "Luxembourg" = countries-list LU.capital; country-json "Luxembourg" has "Luxembourg [Luxemburg/L" (local or older name; the two above agree); wrong: capital of SVN, capital of GBR, capital of PRT
What is the capital of Luxembourg?;Ljubljana;London;Luxembourg;Lisbon;3
# countries.tsv MLT capital "Valletta" = countries-list MT.capital = country-json "Malta"; wrong: capital of PRT, capital of AUT, capital of AND
What is the capital of Malta?;Lisbon;Vienna;Andorra la Vella;Valletta;4
# countries.tsv MDA capital "Chisinau" = countries-list MD.capital = country-json "Moldova"; wrong: capital of BIH, capital of POL, capital of HUN
What is the capital of Moldova?;Chisinau;Sarajevo;Warsaw;Budapest;1
# countries.tsv MCO capital "Monaco" = countries-list MC.capital; country-json "Monaco" has "Monaco-Ville" (local or older name; the two above agree); wrong: capital of DNK, capital of GBR, capital of GRC
What is the capital of Monaco?;Copenhagen;Monaco;London;Athens;2
# countries.tsv MNE capital "Podgorica" = countries-list ME.capital (the constitution (art. 5) makes Podgorica the capital and Cetinje the old royal capital, which no capital question offers) = country-json "Montenegro"; wrong: capital of ESP, capital of LUX, capital of NOR
What is the capital of Montenegro?;Madrid;Luxembourg;Podgorica;Oslo;3
# countries.tsv NLD capital "Amsterdam" = countries-list NL.capital (Amsterdam is the capital by the constitution; the government sits in The Hague, which no capital question offers) = country-json "Netherlands"; wrong: capital of ROU, capital of BIH, capital of BGR
What is the capital of the Netherlands?;Bucharest;Sarajevo;Sofia;Amsterdam;4
# countries.tsv MKD capital "Skopje" = countries-list MK.capital = country-json "North Macedonia"; wrong: capital of VAT, capital of UKR, capital of BLR
What is the capital of North Macedonia?;Skopje;Vatican City;Kyiv;Minsk;1
# countries.tsv NOR capital "Oslo" = countries-list NO.capital = country-json "Norway"; wrong: capital of LTU, capital of MKD, capital of POL
What is the capital of Norway?;Vilnius;Oslo;Skopje;Warsaw;2
# countries.tsv POL capital "Warsaw" = countries-list PL.capital; country-json "Poland" has "Warszawa" (local or older name; the two above agree); wrong: capital of ESP, capital of IRL, capital of GBR
What is the capital of Poland?;Madrid;Dublin;Warsaw;London;3
# countries.tsv PRT capital "Lisbon" = countries-list PT.capital; country-json "Portugal" has "Lisboa" (local or older name; the two above agree); wrong: capital of LTU, capital of CZE, capital of AND
What is the capital of Portugal?;Vilnius;Prague;Andorra la Vella;Lisbon;4
# countries.tsv ROU capital "Bucharest" = countries-list RO.capital; country-json "Romania" has "Bucuresti" (local or older name; the two above agree); wrong: capital of ESP, capital of HRV, capital of DEU
What is the capital of Romania?;Bucharest;Madrid;Zagreb;Berlin;1
# countries.tsv SMR capital "San Marino"; countries-list SM.capital "City of San Marino": "City of San Marino" is the same town; English reference works call it San Marino = country-json "San Marino"; wrong: capital of CZE, capital of CHE, capital of ROU
What is the capital of San Marino?;Prague;San Marino;Bern;Bucharest;2
# countries.tsv SRB capital "Belgrade" = countries-list RS.capital = country-json "Serbia"; wrong: capital of PRT, capital of VAT, capital of SVK
What is the capital of Serbia?;Lisbon;Vatican City;Belgrade;Bratislava;3
# countries.tsv SVK capital "Bratislava" = countries-list SK.capital = country-json "Slovakia"; wrong: capital of DEU, capital of BEL, capital of BGR
What is the capital of Slovakia?;Berlin;Brussels;Sofia;Bratislava;4
# countries.tsv SVN capital "Ljubljana" = countries-list SI.capital = country-json "Slovenia"; wrong: capital of BEL, capital of UKR, capital of FIN
What is the capital of Slovenia?;Ljubljana;Brussels;Kyiv;Helsinki;1
# countries.tsv ESP capital "Madrid" = countries-list ES.capital = country-json "Spain"; wrong: capital of SWE, capital of MNE, capital of AND
What is the capital of Spain?;Stockholm;Madrid;Podgorica;Andorra la Vella;2
# countries.tsv SWE capital "Stockholm" = countries-list SE.capital = country-json "Sweden"; wrong: capital of ALB, capital of SRB, capital of LIE
What is the capital of Sweden?;Tirana;Belgrade;Stockholm;Vaduz;3
# countries.tsv CHE capital "Bern" = countries-list CH.capital (the constitution names no capital; the law calls Bern the federal city, and reference works give it as the capital) = country-json "Switzerland"; wrong: capital of SRB, capital of BGR, capital of BEL
What is the capital of Switzerland?;Belgrade;Sofia;Brussels;Bern;4
# countries.tsv UKR capital "Kyiv" = countries-list UA.capital = country-json "Ukraine"; wrong: capital of DNK, capital of NOR, capital of MDA
What is the capital of Ukraine?;Kyiv;Copenhagen;Oslo;Chisinau;1
# countries.tsv GBR capital "London" = countries-list GB.capital; country-json "Northern Ireland" has "Belfast" (local or older name; the two above agree); wrong: capital of CHE, capital of PRT, capital of ESP
What is the capital of the United Kingdom?;Bern;London;Lisbon;Madrid;2
# countries.tsv VAT capital "Vatican City" = countries-list VA.capital; country-json "Holy See (Vatican City State)" has "Citt" (local or older name; the two above agree); wrong: capital of ESP, capital of UKR, capital of SVN
What is the capital of Vatican City?;Madrid;Kyiv;Vatican City;Ljubljana;3
# end generate
# generate capital-of europe
# countries.tsv ALB capital "Tirana" = countries-list AL.capital = country-json "Albania"; wrong: capital of NOR, capital of ROU, capital of AND
Tirana is the capital of ...;Norway;Romania;Andorra;Albania;4
# countries.tsv AUT capital "Vienna" = countries-list AT.capital; country-json "Austria" has "Wien" (local or older name; the two above agree); wrong: capital of SMR, capital of BIH, capital of GRC
Vienna is the capital of ...;Austria;San Marino;Bosnia and Herzegovina;Greece;1
# countries.tsv BLR capital "Minsk" = countries-list BY.capital = country-json "Belarus"; wrong: capital of SVK, capital of HUN, capital of MDA
Minsk is the capital of ...;Slovakia;Belarus;Hungary;Moldova;2
# countries.tsv BEL capital "Brussels" = countries-list BE.capital; country-json "Belgium" has "Bruxelles [Brussel]" (local or older name; the two above agree); wrong: capital of HRV, capital of MKD, capital of EST
Brussels is the capital of ...;Croatia;North Macedonia;Belgium;Estonia;3
# countries.tsv BIH capital "Sarajevo" = countries-list BA.capital = country-json "Bosnia and Herzegovina"; wrong: capital of NOR, capital of BEL, capital of FIN
Sarajevo is the capital of ...;Norway;Belgium;Finland;Bosnia and Herzegovina;4
# countries.tsv BGR capital "Sofia" = countries-list BG.capital = country-json "Bulgaria"; wrong: capital of ESP, capital of FRA, capital of DEU
Sofia is the capital of ...;Bulgaria;Spain;France;Germany;1
# countries.tsv HRV capital "Zagreb" = countries-list HR.capital = country-json "Croatia"; wrong: capital of BEL, capital of SVN, capital of GRC
Zagreb is the capital of ...;Belgium;Croatia;Slovenia;Greece;2
# countries.tsv CZE capital "Prague" = countries-list CZ.capital; country-json "Czech Republic" has "Praha" (local or older name; the two above agree); wrong: capital of FRA, capital of LUX, capital of NLD
Prague is the capital of ...;France;Luxembourg;Czech Republic;Netherlands;3
# countries.tsv DNK capital "Copenhagen" = countries-list DK.capital = country-json "Denmark"; wrong: capital of BGR, capital of BLR, capital of SVK
Copenhagen is the capital of ...;Bulgaria;Belarus;Slovakia;Denmark;4
# countries.tsv EST capital "Tallinn" = countries-list EE.capital = country-json "Estonia"; wrong: capital of BEL, capital of HUN, capital of SVK
Tallinn is the capital of ...;Estonia;Belgium;Hungary;Slovakia;1
# countries.tsv FIN capital "Helsinki" = countries-list FI.capital; country-json "Finland" has "Helsinki [Helsingfors]" (local or older name; the two above agree); wrong: capital of MDA, capital of SRB, capital of PRT
Helsinki is the capital of ...;Moldova;Finland;Serbia;Portugal;2
# countries.tsv FRA capital "Paris" = countries-list FR.capital = country-json "France"; wrong: capital of ROU, capital of PRT, capital of EST
Paris is the capital of ...;Romania;Portugal;France;Estonia;3
# countries.tsv DEU capital "Berlin" = countries-list DE.capital = country-json "Germany"; wrong: capital of GBR, capital of PRT, capital of VAT
Berlin is the capital of ...;United Kingdom;Portugal;Vatican City;Germany;4
# countries.tsv GRC capital "Athens" = countries-list GR.capital; country-json "Greece" has "Athenai" (local or older name; the two above agree); wrong: capital of CZE, capital of MNE, capital of HUN
Athens is the capital of ...;Greece;Czech Republic;Montenegro;Hungary;1
# countries.tsv HUN capital "Budapest" = countries-list HU.capital = country-json "Hungary"; wrong: capital of DNK, capital of LUX, capital of MKD
Budapest is the capital of ...;Denmark;Hungary;Luxembourg;North Macedonia;2
# countries.tsv ISL capital "Reykjavik" = countries-list IS.capital = country-json "Iceland"; wrong: capital of GBR, capital of LVA, capital of BEL
Reykjavik is the capital of ...;United Kingdom;Latvia;Iceland;Belgium;3
# countries.tsv IRL capital "Dublin" = countries-list IE.capital = country-json "Ireland"; wrong: capital of MDA, capital of MKD, capital of UKR
Dublin is the capital of ...;Moldova;North Macedonia;Ukraine;Ireland;4
# countries.tsv ITA capital "Rome" = countries-list IT.capital; country-json "Italy" has "Roma" (local or older name; the two above agree); wrong: capital of CZE, capital of FRA, capital of GBR
Rome is the capital of ...;Italy;Czech Republic;France;United Kingdom;1
# countries.tsv LVA capital "Riga" = countries-list LV.capital = country-json "Latvia"; wrong: capital of SWE, capital of AND, capital of ROU
Riga is the capital of ...;Sweden;Latvia;Andorra;Romania;2
# countries.tsv LIE capital "Vaduz" = countries-list LI.capital = country-json "Liechtenstein"; wrong: capital of MKD, capital of BLR, capital of DNK
Vaduz is the capital of ...;North Macedonia;Belarus;Liechtenstein;Denmark;3
# countries.tsv LTU capital "Vilnius" = countries-list LT.capital = country-json "Lithuania"; wrong: capital of CZE, capital of FRA, capital of SVN
Vilnius is the capital of ...;Czech Republic;France;Slovenia;Lithuania;4
# countries.tsv MLT capital "Valletta" = countries-list MT.capital = country-json "Malta"; wrong: capital of UKR, capital of ROU, capital of SWE
Valletta is the capital of ...;Malta;Ukraine;Romania;Sweden;1
# countries.tsv MDA capital "Chisinau" = countries-list MD.capital = country-json "Moldova"; wrong: capital of FRA, capital of HUN, capital of ESP
Chisinau is the capital of ...;France;Moldova;Hungary;Spain;2
# countries.tsv MNE capital "Podgorica" = countries-list ME.capital (the constitution (art. 5) makes Podgorica the capital and Cetinje the old royal capital, which no capital question offers) = country-json "Montenegro"; wrong: capital of SRB, capital of LIE, capital of PRT
Podgorica is the capital of ...;Serbia;Liechtenstein;Montenegro;Portugal;3
# countries.tsv NLD capital "Amsterdam" = countries-list NL.capital (Amsterdam is the capital by the constitution; the government sits in The Hague, which no capital question offers) = country-json "Netherlands"; wrong: capital of ROU, capital of POL, capital of EST
Amsterdam is the capital of ...;Romania;Poland;Estonia;Netherlands;4
# countries.tsv MKD capital "Skopje" = countries-list MK.capital = country-json "North Macedonia"; wrong: capital of SWE, capital of CZE, capital of ALB
Skopje is the capital of ...;North Macedonia;Sweden;Czech Republic;Albania;1
# countries.tsv NOR capital "Oslo" = countries-list NO.capital = country-json "Norway"; wrong: capital of SWE, capital of IRL, capital of MNE
Oslo is the capital of ...;Sweden;Norway;Ireland;Montenegro;2
# countries.tsv POL capital "Warsaw" = countries-list PL.capital; country-json "Poland" has "Warszawa" (local or older name; the two above agree); wrong: capital of NOR, capital of SWE, capital of ITA
Warsaw is the capital of ...;Norway;Sweden;Poland;Italy;3
# countries.tsv PRT capital "Lisbon" = countries-list PT.capital; country-json "Portugal" has "Lisboa" (local or older name; the two above agree); wrong: capital of MKD, capital of MLT, capital of UKR
Lisbon is the capital of ...;North Macedonia;Malta;Ukraine;Portugal;4
# countries.tsv ROU capital "Bucharest" = countries-list RO.capital; country-json "Romania" has "Bucuresti" (local or older name; the two above agree); wrong: capital of MKD, capital of POL, capital of AND
Bucharest is the capital of ...;Romania;North Macedonia;Poland;Andorra;1
# countries.tsv SRB capital "Belgrade" = countries-list RS.capital = country-json "Serbia"; wrong: capital of LUX, capital of VAT, capital of ITA
Belgrade is the capital of ...;Luxembourg;Serbia;Vatican City;Italy;2
# countries.tsv SVK capital "Bratislava" = countries-list SK.capital = country-json "Slovakia"; wrong: capital of GBR, capital of MLT, capital of SMR
Bratislava is the capital of ...;United Kingdom;Malta;Slovakia;San Marino;3
# countries.tsv SVN capital "Ljubljana" = countries-list SI.capital = country-json "Slovenia"; wrong: capital of ROU, capital of ISL, capital of POL
Ljubljana is the capital of ...;Romania;Iceland;Poland;Slovenia;4
# countries.tsv ESP capital "Madrid" = countries-list ES.capital = country-json "Spain"; wrong: capital of NLD, capital of VAT, capital of BLR
Madrid is the capital of ...;Spain;Netherlands;Vatican City;Belarus;1
# countries.tsv SWE capital "Stockholm" = countries-list SE.capital = country-json "Sweden"; wrong: capital of ESP, capital of VAT, capital of SRB
Stockholm is the capital of ...;Spain;Sweden;Vatican City;Serbia;2
# countries.tsv CHE capital "Bern" = countries-list CH.capital (the constitution names no capital; the law calls Bern the federal city, and reference works give it as the capital) = country-json "Switzerland"; wrong: capital of BIH, capital of PRT, capital of NLD
Bern is the capital of ...;Bosnia and Herzegovina;Portugal;Switzerland;Netherlands;3
# countries.tsv UKR capital "Kyiv" = countries-list UA.capital = country-json "Ukraine"; wrong: capital of VAT, capital of SVN, capital of HUN
Kyiv is the capital of ...;Vatican City;Slovenia;Hungary;Ukraine;4
# countries.tsv GBR capital "London" = countries-list GB.capital; country-json "Northern Ireland" has "Belfast" (local or older name; the two above agree); wrong: capital of LIE, capital of AUT, capital of ROU
London is the capital of ...;United Kingdom;Liechtenstein;Austria;Romania;1
# end generate

section 74 EUNature
# Britannica, Mont Blanc: about 4,800 metres, the highest mountain of the Alps, on the border of France and Italy
Which is the highest mountain of the Alps?;Mont Blanc;Ben Nevis;Mount Etna;Mount Olympus;1
# Britannica, Danube River: it flows through or along ten countries, among them Austria, Hungary, Serbia and Romania, into the Black Sea
Which river flows through Vienna, Budapest and Belgrade?;Rhine River;Danube River;Seine River;Thames River;2
# Britannica, Seine River: it flows through Paris
Which river flows through Paris?;Thames River;Danube River;Seine River;Tiber River;3
# Britannica, River Thames: it flows through London
Which river flows through London?;Seine River;Rhine River;Volga River;Thames River;4
# UNESCO World Heritage List, Paris, Banks of the Seine (with the Eiffel Tower)
In which city is the Eiffel Tower?;Paris;Rome;London;Madrid;1
# UNESCO World Heritage List, Historic Centre of Rome (with the Colosseum)
In which city is the Colosseum?;Athens;Rome;Paris;Vienna;2
# UNESCO World Heritage List, Acropolis, Athens
In which city is the Acropolis?;Rome;Madrid;Athens;Lisbon;3
# Britannica, Mount Etna: an active volcano on the island of Sicily, Italy
On which island is the volcano Mount Etna?;Iceland;Corsica;Crete;Sicily;4
# Britannica, fjord: long narrow sea inlets between steep cliffs, found along the coast of Norway
Which country is famous for its fjords?;Norway;Netherlands;Hungary;Portugal;1
# Britannica, Iceland: an island country of glaciers, volcanoes, geysers and hot springs
Which island country has many volcanoes and geysers?;Ireland;Iceland;Malta;Cyprus;2
# generate currency europe
# countries-list AL.currency ALL = currencies.min.json "Albanian Lek"; country-json "Albania" currency_name "Albanian Lek"; wrong: EUR of AND, RON of ROU, MDL of MDA
Which money is used in Albania?;Euro;Romanian Leu;Albanian Lek;Moldovan Leu;3
# countries-list AD.currency EUR = currencies.min.json "Euro"; country-json "Andorra" currency_name "Euro"; wrong: GBP of GBR, ISK of ISL, BYN of BLR
Which money is used in Andorra?;British Pound;Icelandic Króna;Belarusian Ruble;Euro;4
# countries-list AT.currency EUR = currencies.min.json "Euro"; country-json "Austria" currency_name "Euro"; wrong: ALL of ALB, CHF of LIE, RSD of SRB
Which money is used in Austria?;Euro;Albanian Lek;Swiss Franc;Serbian Dinar;1
# countries-list BY.currency BYN = currencies.min.json "Belarusian Ruble"; country-json "Belarus" currency_name "Belarussian Ruble"; wrong: RON of ROU, ISK of ISL, GBP of GBR
Which money is used in Belarus?;Romanian Leu;Belarusian Ruble;Icelandic Króna;British Pound;2
# countries-list BE.currency EUR = currencies.min.json "Euro"; country-json "Belgium" currency_name "Euro"; wrong: BYN of BLR, MKD of MKD, CHF of LIE
Which money is used in Belgium?;Belarusian Ruble;Macedonian Denar;Euro;Swiss Franc;3
# countries-list BA.currency BAM = currencies.min.json "Convertible Mark"; country-json "Bosnia and Herzegovina" currency_name "Convertible Mark"; wrong: EUR of AND, PLN of POL, HUF of HUN
Which money is used in Bosnia and Herzegovina?;Euro;Polish Zloty;Hungarian Forint;Convertible Mark;4
# countries-list BG.currency EUR = currencies.min.json "Euro"; country-json "Bulgaria" currency_name "Bulgarian Lev"; Euro kept: Bulgaria adopted the euro on 1 January 2026 (the Council of the European Union decided so in July 2025); country-json 2.3.0 is older and gives the lev, which the euro replaced; wrong: SEK of SWE, NOK of NOR, UAH of UKR
Which money is used in Bulgaria?;Euro;Swedish Krona;Norwegian Krone;Ukrainian Hryvnia;1
# countries-list HR.currency EUR = currencies.min.json "Euro"; country-json "Croatia" currency_name "Croatian Kuna"; Euro kept: Croatia adopted the euro on 1 January 2023; country-json 2.3.0 gives the kuna, which the euro replaced; wrong: CZK of CZE, BYN of BLR, BAM of BIH
Which money is used in Croatia?;Czech Koruna;Euro;Belarusian Ruble;Convertible Mark;2
# countries-list CZ.currency CZK = currencies.min.json "Czech Koruna"; country-json "Czech Republic" currency_name "Czech Koruna"; wrong: CHF of LIE, UAH of UKR, SEK of SWE
Which money is used in the Czech Republic?;Swiss Franc;Ukrainian Hryvnia;Czech Koruna;Swedish Krona;3
# countries-list DK.currency DKK = currencies.min.json "Danish Krone"; country-json "Denmark" currency_name "Danish Krone"; wrong: GBP of GBR, CHF of LIE, RSD of SRB
Which money is used in Denmark?;British Pound;Swiss Franc;Serbian Dinar;Danish Krone;4
# countries-list EE.currency EUR = currencies.min.json "Euro"; country-json "Estonia" currency_name "Euro"; wrong: ISK of ISL, HUF of HUN, MDL of MDA
Which money is used in Estonia?;Euro;Icelandic Króna;Hungarian Forint;Moldovan Leu;1
# countries-list FI.currency EUR = currencies.min.json "Euro"; country-json "Finland" currency_name "Euro"; wrong: CHF of LIE, SEK of SWE, NOK of NOR
Which money is used in Finland?;Swiss Franc;Euro;Swedish Krona;Norwegian Krone;2
# countries-list FR.currency EUR = currencies.min.json "Euro"; country-json "France" currency_name "Euro"; wrong: BYN of BLR, DKK of DNK, NOK of NOR
Which money is used in France?;Belarusian Ruble;Danish Krone;Euro;Norwegian Krone;3
# countries-list DE.currency EUR = currencies.min.json "Euro"; country-json "Germany" currency_name "Euro"; wrong: HUF of HUN, GBP of GBR, PLN of POL
Which money is used in Germany?;Hungarian Forint;British Pound;Polish Zloty;Euro;4
# countries-list GR.currency EUR = currencies.min.json "Euro"; country-json "Greece" currency_name "Euro"; wrong: BAM of BIH, HUF of HUN, ISK of ISL
Which money is used in Greece?;Euro;Convertible Mark;Hungarian Forint;Icelandic Króna;1
# countries-list HU.currency HUF = currencies.min.json "Hungarian Forint"; country-json "Hungary" currency_name "Hungarian Forint"; wrong: GBP of GBR, CZK of CZE, ALL of ALB
Which money is used in Hungary?;British Pound;Hungarian Forint;Czech Koruna;Albanian Lek;2
# countries-list IS.currency ISK = currencies.min.json "Icelandic Króna"; country-json "Iceland" currency_name "Iceland Krona"; wrong: PLN of POL, BAM of BIH, NOK of NOR
Which money is used in Iceland?;Polish Zloty;Convertible Mark;Icelandic Króna;Norwegian Krone;3
# countries-list IE.currency EUR = currencies.min.json "Euro"; country-json "Ireland" currency_name "Euro"; wrong: MKD of MKD, BYN of BLR, MDL of MDA
Which money is used in Ireland?;Macedonian Denar;Belarusian Ruble;Moldovan Leu;Euro;4
# countries-list IT.currency EUR = currencies.min.json "Euro"; country-json "Italy" currency_name "Euro"; wrong: NOK of NOR, BAM of BIH, MKD of MKD
Which money is used in Italy?;Euro;Norwegian Krone;Convertible Mark;Macedonian Denar;1
# countries-list LV.currency EUR = currencies.min.json "Euro"; country-json "Latvia" currency_name "Latvian Lats"; Euro kept: Latvia adopted the euro on 1 January 2014; country-json 2.3.0 gives the lats, which the euro replaced; wrong: MKD of MKD, SEK of SWE, BYN of BLR
Which money is used in Latvia?;Macedonian Denar;Euro;Swedish Krona;Belarusian Ruble;2
# countries-list LI.currency CHF = currencies.min.json "Swiss Franc"; country-json "Liechtenstein" currency_name "Swiss Franc"; wrong: RSD of SRB, ALL of ALB, CZK of CZE
Which money is used in Liechtenstein?;Serbian Dinar;Albanian Lek;Swiss Franc;Czech Koruna;3
# countries-list LT.currency EUR = currencies.min.json "Euro"; country-json "Lithuania" currency_name "Lithuanian Litas"; Euro kept: Lithuania adopted the euro on 1 January 2015; country-json 2.3.0 gives the litas, which the euro replaced; wrong: SEK of SWE, BYN of BLR, CZK of CZE
Which money is used in Lithuania?;Swedish Krona;Belarusian Ruble;Czech Koruna;Euro;4
# countries-list LU.currency EUR = currencies.min.json "Euro"; country-json "Luxembourg" currency_name "Euro"; wrong: HUF of HUN, GBP of GBR, NOK of NOR
Which money is used in Luxembourg?;Euro;Hungarian Forint;British Pound;Norwegian Krone;1
# countries-list MT.currency EUR = currencies.min.json "Euro"; country-json "Malta" currency_name "Euro"; wrong: ISK of ISL, DKK of DNK, BAM of BIH
Which money is used in Malta?;Icelandic Króna;Euro;Danish Krone;Convertible Mark;2
# countries-list MD.currency MDL = currencies.min.json "Moldovan Leu"; country-json "Moldova" currency_name "Moldovan Leu"; wrong: SEK of SWE, EUR of AND, DKK of DNK
Which money is used in Moldova?;Swedish Krona;Euro;Moldovan Leu;Danish Krone;3
# countries-list MC.currency EUR = currencies.min.json "Euro"; country-json "Monaco" currency_name "Euro"; wrong: MKD of MKD, RSD of SRB, ISK of ISL
Which money is used in Monaco?;Macedonian Denar;Serbian Dinar;Icelandic Króna;Euro;4
# countries-list ME.currency EUR = currencies.min.json "Euro"; country-json "Montenegro" currency_name ""; wrong: UAH of UKR, ALL of ALB, BAM of BIH
Which money is used in Montenegro?;Euro;Ukrainian Hryvnia;Albanian Lek;Convertible Mark;1
# countries-list NL.currency EUR = currencies.min.json "Euro"; country-json "Netherlands" currency_name "Euro"; wrong: BYN of BLR, NOK of NOR, SEK of SWE
Which money is used in the Netherlands?;Belarusian Ruble;Euro;Norwegian Krone;Swedish Krona;2
# countries-list MK.currency MKD = currencies.min.json "Macedonian Denar"; country-json "North Macedonia" currency_name "Denar"; wrong: HUF of HUN, RSD of SRB, SEK of SWE
Which money is used in North Macedonia?;Hungarian Forint;Serbian Dinar;Macedonian Denar;Swedish Krona;3
# countries-list NO.currency NOK = currencies.min.json "Norwegian Krone"; country-json "Norway" currency_name "Norwegian Krone"; wrong: RSD of SRB, SEK of SWE, DKK of DNK
Which money is used in Norway?;Serbian Dinar;Swedish Krona;Danish Krone;Norwegian Krone;4
# countries-list PL.currency PLN = currencies.min.json "Polish Zloty"; country-json "Poland" currency_name "Polish Zloty"; wrong: CHF of LIE, RSD of SRB, ISK of ISL
Which money is used in Poland?;Polish Zloty;Swiss Franc;Serbian Dinar;Icelandic Króna;1
# countries-list PT.currency EUR = currencies.min.json "Euro"; country-json "Portugal" currency_name "Euro"; wrong: CHF of LIE, BAM of BIH, GBP of GBR
Which money is used in Portugal?;Swiss Franc;Euro;Convertible Mark;British Pound;2
# countries-list RO.currency RON = currencies.min.json "Romanian Leu"; country-json "Romania" currency_name "Romanian New Leu"; wrong: UAH of UKR, PLN of POL, GBP of GBR
Which money is used in Romania?;Ukrainian Hryvnia;Polish Zloty;Romanian Leu;British Pound;3
# countries-list SM.currency EUR = currencies.min.json "Euro"; country-json "San Marino" currency_name "Euro"; wrong: BYN of BLR, SEK of SWE, MKD of MKD
Which money is used in San Marino?;Belarusian Ruble;Swedish Krona;Macedonian Denar;Euro;4
# countries-list RS.currency RSD = currencies.min.json "Serbian Dinar"; country-json "Serbia" currency_name "Serbian dinar"; wrong: MDL of MDA, SEK of SWE, DKK of DNK
Which money is used in Serbia?;Serbian Dinar;Moldovan Leu;Swedish Krona;Danish Krone;1
# countries-list SK.currency EUR = currencies.min.json "Euro"; country-json "Slovakia" currency_name "Euro"; wrong: RON of ROU, ALL of ALB, GBP of GBR
Which money is used in Slovakia?;Romanian Leu;Euro;Albanian Lek;British Pound;2
# countries-list SI.currency EUR = currencies.min.json "Euro"; country-json "Slovenia" currency_name "Euro"; wrong: CZK of CZE, MDL of MDA, NOK of NOR
Which money is used in Slovenia?;Czech Koruna;Moldovan Leu;Euro;Norwegian Krone;3
# countries-list ES.currency EUR = currencies.min.json "Euro"; country-json "Spain" currency_name "Euro"; wrong: DKK of DNK, HUF of HUN, GBP of GBR
Which money is used in Spain?;Danish Krone;Hungarian Forint;British Pound;Euro;4
# countries-list SE.currency SEK = currencies.min.json "Swedish Krona"; country-json "Sweden" currency_name "Swedish Krona"; wrong: GBP of GBR, HUF of HUN, NOK of NOR
Which money is used in Sweden?;Swedish Krona;British Pound;Hungarian Forint;Norwegian Krone;1
# countries-list CH.currency CHF = currencies.min.json "Swiss Franc"; country-json "Switzerland" currency_name "Swiss Franc"; wrong: RSD of SRB, HUF of HUN, GBP of GBR
Which money is used in Switzerland?;Serbian Dinar;Swiss Franc;Hungarian Forint;British Pound;2
# countries-list UA.currency UAH = currencies.min.json "Ukrainian Hryvnia"; country-json "Ukraine" currency_name "Ukraine Hryvnia"; wrong: RSD of SRB, PLN of POL, RON of ROU
Which money is used in Ukraine?;Serbian Dinar;Polish Zloty;Ukrainian Hryvnia;Romanian Leu;3
# countries-list GB.currency GBP = currencies.min.json "British Pound"; country-json "Northern Ireland" currency_name "Pound Sterling"; wrong: CHF of LIE, CZK of CZE, MKD of MKD
Which money is used in the United Kingdom?;Swiss Franc;Czech Koruna;Macedonian Denar;British Pound;4
# countries-list VA.currency EUR = currencies.min.json "Euro"; country-json "Holy See (Vatican City State)" currency_name "Euro"; wrong: DKK of DNK, HUF of HUN, BAM of BIH
Which money is used in Vatican City?;Euro;Danish Krone;Hungarian Forint;Convertible Mark;1
# end generate
# generate landlocked europe
# country-json "Andorra" landlocked 1, costline 0; wrong: LVA costline 498 km, BGR costline 354 km, POL costline 440 km
Which of these countries has no coast on the sea?;Latvia;Andorra;Bulgaria;Poland;2
# country-json "Austria" landlocked 1, costline 0; wrong: NLD costline 451 km, BGR costline 354 km, LVA costline 498 km
Which of these countries has no coast on the sea?;Netherlands;Bulgaria;Austria;Latvia;3
# country-json "Belarus" landlocked 1, costline 0; wrong: NLD costline 451 km, BGR costline 354 km, POL costline 440 km
Which of these countries has no coast on the sea?;Netherlands;Bulgaria;Poland;Belarus;4
# country-json "Czech Republic" landlocked 1, costline 0; wrong: NLD costline 451 km, POL costline 440 km, ALB costline 362 km
Which of these countries has no coast on the sea?;Czech Republic;Netherlands;Poland;Albania;1
# country-json "Hungary" landlocked 1, costline 0; wrong: LVA costline 498 km, NLD costline 451 km, POL costline 440 km
Which of these countries has no coast on the sea?;Latvia;Hungary;Netherlands;Poland;2
# country-json "Liechtenstein" landlocked 1, costline 0; wrong: LVA costline 498 km, POL costline 440 km, NLD costline 451 km
Which of these countries has no coast on the sea?;Latvia;Poland;Liechtenstein;Netherlands;3
# country-json "Luxembourg" landlocked 1, costline 0; wrong: BGR costline 354 km, ALB costline 362 km, POL costline 440 km
Which of these countries has no coast on the sea?;Bulgaria;Albania;Poland;Luxembourg;4
# country-json "Moldova" landlocked 1, costline 0; wrong: POL costline 440 km, ALB costline 362 km, NLD costline 451 km
Which of these countries has no coast on the sea?;Moldova;Poland;Albania;Netherlands;1
# country-json "San Marino" landlocked 1, costline 0; wrong: BGR costline 354 km, LVA costline 498 km, NLD costline 451 km
Which of these countries has no coast on the sea?;Bulgaria;San Marino;Latvia;Netherlands;2
# country-json "Slovakia" landlocked 1, costline 0; wrong: NLD costline 451 km, ALB costline 362 km, BGR costline 354 km
Which of these countries has no coast on the sea?;Netherlands;Albania;Slovakia;Bulgaria;3
# country-json "Switzerland" landlocked 1, costline 0; wrong: NLD costline 451 km, ALB costline 362 km, BGR costline 354 km
Which of these countries has no coast on the sea?;Netherlands;Albania;Bulgaria;Switzerland;4
# end generate
