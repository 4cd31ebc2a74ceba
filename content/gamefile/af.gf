# Level 7, Africa: hidden words, map places and the free-text questions F and G. The lines
# between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 37 AFHiddenWords
# generate hidden africa
# countries.tsv AGO name
Angola,bcagdnolA
# countries.tsv AGO capital
Luanda,Lysrutnad
# countries.tsv BEN name
Benin,ineyprstB
# countries.tsv BDI capital
Gitega,Gtoihkega
# countries.tsv CPV capital
Praia,Putsrycai
# countries.tsv CAF capital
Bangui,ganituryB
# countries.tsv TCD name
Chad,adhrsptuC
# countries.tsv COM capital
Moroni,Minorsptu
# countries.tsv EGY name
Egypt,tpmkihgEy
# countries.tsv EGY capital
Cairo,Caiorsptu
# countries.tsv ERI capital
Asmara,yAampsrut
# countries.tsv GAB name
Gabon,edcbaoniG
# countries.tsv GMB name
Gambia,mlGcbaedi
# countries.tsv GMB capital
Banjul,uacdgjlnB
# countries.tsv GHA name
Ghana,hnaysputG
# countries.tsv GHA capital
Accra,carsptuyA
# countries.tsv GIN name
Guinea,Guionmlae
# countries.tsv GNB capital
Bissau,Bsuionmla
# countries.tsv KEN name
Kenya,naeyrsptK
# countries.tsv LSO capital
Maseru,ypsrutaeM
# countries.tsv LBY name
Libya,abiupsryL
# countries.tsv MWI name
Malawi,Mywsrplia
# countries.tsv MLI name
Mali,kihonlaeM
# countries.tsv MLI capital
Bamako,onmlkihaB
# countries.tsv MAR capital
Rabat,anolmhtRb
# countries.tsv MOZ capital
Maputo,Mptuhikoa
# countries.tsv NER name
Niger,Nriacbedg
# countries.tsv NER capital
Niamey,imaeyputN
# countries.tsv NGA capital
Abuja,ucbagedjA
# countries.tsv RWA name
Rwanda,Rdanutwps
# countries.tsv RWA capital
Kigali,edgacbliK
# countries.tsv SEN capital
Dakar,Dutsrpyak
# countries.tsv SSD capital
Juba,Juabcdegk
# countries.tsv SDN name
Sudan,Snmkihdau
# countries.tsv TZA capital
Dodoma,Dkhiolmad
# countries.tsv TGO name
Togo,mlonihkgT
# countries.tsv TGO capital
Lome,Lmonihkec
# countries.tsv TUN capital
Tunis,Tsuagedin
# countries.tsv UGA name
Uganda,Unadgyprs
# countries.tsv ZMB name
Zambia,Zhikmnoab
# countries.tsv ZMB capital
Lusaka,utpsyLack
# countries.tsv ZWE capital
Harare,Heayutpsr
# Britannica, Nile River
Nile,Nbcagdeil
# Britannica, Sahara
Sahara,Srhgdebca
# Britannica, Zulu (a people of South Africa)
Zulu,uyZbcadel
# Britannica, Maasai (a people of Kenya and Tanzania)
Maasai,Maituprsy
# Britannica, Tuareg (a people of the Sahara)
Tuareg,Tegauprsy
# Britannica, Xhosa (a people of South Africa)
Xhosa,Xsegacboh
# end generate

section 57 AFMapPlaces
# generate map-countries africa
# atlas places/africa-area.tsv DZA label point (294, 57)
Algeria,294,57
# atlas places/africa-area.tsv AGO label point (343, 202)
Angola,343,202
# atlas places/africa-area.tsv BWA label point (364, 238)
Botswana,364,238
# atlas places/africa-area.tsv BFA label point (274, 110)
Burkina Faso,274,110
# atlas places/africa-area.tsv BDI label point (386, 170)
Burundi,386,170
# atlas places/africa-area.tsv CPV label point (198, 97)
Cape Verde,198,97
# atlas places/africa-area.tsv CMR label point (323, 141)
Cameroon,323,141
# atlas places/africa-area.tsv CAF label point (357, 132)
Central African Republic,357,132
# atlas places/africa-area.tsv TCD label point (348, 95)
Chad,348,95
# atlas places/africa-area.tsv COM label point (434, 200)
Comoros,434,200
# atlas places/africa-area.tsv COD label point (362, 164)
Democratic Republic of the Congo,362,164
# atlas places/africa-area.tsv COG label point (335, 157)
Republic of the Congo,335,157
# atlas places/africa-area.tsv CIV label point (258, 129)
Ivory Coast,258,129
# atlas places/africa-area.tsv DJI label point (430, 113)
Djibouti,430,113
# atlas places/africa-area.tsv EGY label point (380, 61)
Egypt,380,61
# atlas places/africa-area.tsv ERI label point (413, 98)
Eritrea,413,98
# atlas places/africa-area.tsv ETH label point (420, 128)
Ethiopia,420,128
# atlas places/africa-area.tsv GAB label point (320, 159)
Gabon,320,159
# atlas places/africa-area.tsv GHA label point (274, 130)
Ghana,274,130
# atlas places/africa-area.tsv GIN label point (243, 116)
Guinea,243,116
# atlas places/africa-area.tsv KEN label point (415, 155)
Kenya,415,155
# atlas places/africa-area.tsv LSO label point (376, 264)
Lesotho,376,264
# atlas places/africa-area.tsv LBR label point (244, 132)
Liberia,244,132
# atlas places/africa-area.tsv LBY label point (351, 62)
Libya,351,62
# atlas places/africa-area.tsv MDG label point (442, 226)
Madagascar,442,226
# atlas places/africa-area.tsv MWI label point (400, 207)
Malawi,400,207
# atlas places/africa-area.tsv MLI label point (273, 89)
Mali,273,89
# atlas places/africa-area.tsv MRT label point (247, 85)
Mauritania,247,85
# atlas places/africa-area.tsv MUS label point (478, 234)
Mauritius,478,234
# atlas places/africa-area.tsv MAR label point (263, 40)
Morocco,263,40
# atlas places/africa-area.tsv MOZ label point (415, 210)
Mozambique,415,210
# atlas places/africa-area.tsv NAM label point (340, 232)
Namibia,340,232
# atlas places/africa-area.tsv NER label point (314, 94)
Niger,314,94
# atlas places/africa-area.tsv NGA label point (304, 123)
Nigeria,304,123
# atlas places/africa-area.tsv STP label point (302, 156)
Sao Tome and Principe,302,156
# atlas places/africa-area.tsv SEN label point (230, 99)
Senegal,230,99
# atlas places/africa-area.tsv SYC label point (477, 174)
Seychelles,477,174
# atlas places/africa-area.tsv SOM label point (434, 147)
Somalia,434,147
# atlas places/africa-area.tsv ZAF label point (360, 266)
South Africa,360,266
# atlas places/africa-area.tsv SSD label point (388, 131)
South Sudan,388,131
# atlas places/africa-area.tsv SDN label point (384, 97)
Sudan,384,97
# atlas places/africa-area.tsv TZA label point (402, 178)
Tanzania,402,178
# atlas places/africa-area.tsv TUN label point (314, 35)
Tunisia,314,35
# atlas places/africa-area.tsv UGA label point (396, 153)
Uganda,396,153
# atlas places/africa-area.tsv ZMB label point (372, 211)
Zambia,372,211
# atlas places/africa-area.tsv ZWE label point (385, 227)
Zimbabwe,385,227
# end generate

section 67 AFCapitals
# generate capital africa
# countries.tsv DZA capital "Algiers" = countries-list DZ.capital; country-json "Algeria" has "Alger" (local or older name; the two above agree); wrong: capital of COM, capital of CAF, capital of GHA
What is the capital of Algeria?;Algiers;Moroni;Bangui;Accra;1
# countries.tsv AGO capital "Luanda" = countries-list AO.capital = country-json "Angola"; wrong: capital of ETH, capital of GNB, capital of TCD
What is the capital of Angola?;Addis Ababa;Luanda;Bissau;N'Djamena;2
# countries.tsv BEN capital "Porto-Novo" = countries-list BJ.capital (Porto-Novo is the capital by the constitution; the government sits in Cotonou, which no capital question offers) = country-json "Benin"; wrong: capital of ZMB, capital of NGA, capital of ZWE
What is the capital of Benin?;Lusaka;Abuja;Porto-Novo;Harare;3
# countries.tsv BWA capital "Gaborone" = countries-list BW.capital = country-json "Botswana"; wrong: capital of TUN, capital of TGO, capital of MDG
What is the capital of Botswana?;Tunis;Lome;Antananarivo;Gaborone;4
# countries.tsv BFA capital "Ouagadougou" = countries-list BF.capital = country-json "Burkina Faso"; wrong: capital of CPV, capital of DJI, capital of MWI
What is the capital of Burkina Faso?;Ouagadougou;Praia;Djibouti;Lilongwe;1
# countries.tsv BDI capital "Gitega" = countries-list BI.capital (Gitega is the political capital since 2019 and the capital in reference works; Bujumbura, the economic capital, is offered by no capital question); country-json "Burundi" has "Bujumbura" (local or older name; the two above agree); wrong: capital of NGA, capital of SDN, capital of RWA
What is the capital of Burundi?;Abuja;Gitega;Khartoum;Kigali;2
# countries.tsv CPV capital "Praia" = countries-list CV.capital = country-json "Cape Verde"; wrong: capital of CIV, capital of TCD, capital of NGA
What is the capital of Cape Verde?;Yamoussoukro;N'Djamena;Praia;Abuja;3
# countries.tsv CMR capital "Yaounde" = countries-list CM.capital = country-json "Cameroon"; wrong: capital of ERI, capital of COM, capital of ETH
What is the capital of Cameroon?;Asmara;Moroni;Addis Ababa;Yaounde;4
# countries.tsv CAF capital "Bangui" = countries-list CF.capital = country-json "Central African Republic"; wrong: capital of NAM, capital of SOM, capital of MDG
What is the capital of the Central African Republic?;Bangui;Windhoek;Mogadishu;Antananarivo;1
# countries.tsv TCD capital "N'Djamena" = countries-list TD.capital = country-json "Chad"; wrong: capital of CPV, capital of NER, capital of SDN
What is the capital of Chad?;Praia;N'Djamena;Niamey;Khartoum;2
# countries.tsv COM capital "Moroni" = countries-list KM.capital = country-json "Comoros"; wrong: capital of TGO, capital of MUS, capital of SOM
What is the capital of the Comoros?;Lome;Port Louis;Moroni;Mogadishu;3
# countries.tsv COD capital "Kinshasa" = countries-list CD.capital = country-json "The Democratic Republic of Congo"; wrong: capital of BWA, capital of ETH, capital of BEN
What is the capital of the Democratic Republic of the Congo?;Gaborone;Addis Ababa;Porto-Novo;Kinshasa;4
# countries.tsv COG capital "Brazzaville" = countries-list CG.capital = country-json "Congo"; wrong: capital of DJI, capital of ZMB, capital of ETH
What is the capital of the Republic of the Congo?;Brazzaville;Djibouti;Lusaka;Addis Ababa;1
# countries.tsv CIV capital "Yamoussoukro" = countries-list CI.capital (Yamoussoukro is the capital since 1983; the government sits mostly in Abidjan, which no capital question offers) = country-json "Ivory Coast"; wrong: capital of DJI, capital of RWA, capital of BDI
What is the capital of Ivory Coast?;Djibouti;Yamoussoukro;Kigali;Gitega;2
# countries.tsv DJI capital "Djibouti" = countries-list DJ.capital = country-json "Djibouti"; wrong: capital of KEN, capital of TGO, capital of SLE
What is the capital of Djibouti?;Nairobi;Lome;Djibouti;Freetown;3
# countries.tsv EGY capital "Cairo" = countries-list EG.capital (Cairo is the capital in law and in reference works; ministries have begun to move to the New Administrative Capital, which no capital question offers) = country-json "Egypt"; wrong: capital of BDI, capital of MLI, capital of TUN
What is the capital of Egypt?;Gitega;Bamako;Tunis;Cairo;4
# countries.tsv ERI capital "Asmara" = countries-list ER.capital = country-json "Eritrea"; wrong: capital of BWA, capital of GNB, capital of GAB
What is the capital of Eritrea?;Asmara;Gaborone;Bissau;Libreville;1
# countries.tsv ETH capital "Addis Ababa" = countries-list ET.capital; country-json "Ethiopia" has "Addis Abeba" (local or older name; the two above agree); wrong: capital of GMB, capital of COD, capital of EGY
What is the capital of Ethiopia?;Banjul;Addis Ababa;Kinshasa;Cairo;2
# countries.tsv GAB capital "Libreville" = countries-list GA.capital = country-json "Gabon"; wrong: capital of GIN, capital of SOM, capital of DJI
What is the capital of Gabon?;Conakry;Mogadishu;Libreville;Djibouti;3
# countries.tsv GMB capital "Banjul" = countries-list GM.capital = country-json "Gambia"; wrong: capital of CMR, capital of UGA, capital of SOM
What is the capital of the Gambia?;Yaounde;Kampala;Mogadishu;Banjul;4
# countries.tsv GHA capital "Accra" = countries-list GH.capital = country-json "Ghana"; wrong: capital of ERI, capital of AGO, capital of MLI
What is the capital of Ghana?;Accra;Asmara;Luanda;Bamako;1
# countries.tsv GIN capital "Conakry" = countries-list GN.capital = country-json "Guinea"; wrong: capital of BEN, capital of ZMB, capital of MWI
What is the capital of Guinea?;Porto-Novo;Conakry;Lusaka;Lilongwe;2
# countries.tsv GNB capital "Bissau" = countries-list GW.capital = country-json "Guinea-Bissau"; wrong: capital of ZMB, capital of MWI, capital of TUN
What is the capital of Guinea-Bissau?;Lusaka;Lilongwe;Bissau;Tunis;3
# countries.tsv KEN capital "Nairobi" = countries-list KE.capital = country-json "Kenya"; wrong: capital of SEN, capital of ETH, capital of DZA
What is the capital of Kenya?;Dakar;Addis Ababa;Algiers;Nairobi;4
# countries.tsv LSO capital "Maseru" = countries-list LS.capital = country-json "Lesotho"; wrong: capital of ETH, capital of TCD, capital of NGA
What is the capital of Lesotho?;Maseru;Addis Ababa;N'Djamena;Abuja;1
# countries.tsv LBR capital "Monrovia" = countries-list LR.capital = country-json "Liberia"; wrong: capital of COD, capital of GNB, capital of CIV
What is the capital of Liberia?;Kinshasa;Monrovia;Bissau;Yamoussoukro;2
# countries.tsv LBY capital "Tripoli" = countries-list LY.capital = country-json "Libya"; wrong: capital of EGY, capital of SLE, capital of BDI
What is the capital of Libya?;Cairo;Freetown;Tripoli;Gitega;3
# countries.tsv MDG capital "Antananarivo" = countries-list MG.capital = country-json "Madagascar"; wrong: capital of UGA, capital of CPV, capital of ZWE
What is the capital of Madagascar?;Kampala;Praia;Harare;Antananarivo;4
# countries.tsv MWI capital "Lilongwe" = countries-list MW.capital = country-json "Malawi"; wrong: capital of ZMB, capital of ETH, capital of UGA
What is the capital of Malawi?;Lilongwe;Lusaka;Addis Ababa;Kampala;1
# countries.tsv MLI capital "Bamako" = countries-list ML.capital = country-json "Mali"; wrong: capital of MDG, capital of GAB, capital of GMB
What is the capital of Mali?;Antananarivo;Bamako;Libreville;Banjul;2
# countries.tsv MRT capital "Nouakchott" = countries-list MR.capital = country-json "Mauritania"; wrong: capital of SOM, capital of MDG, capital of TCD
What is the capital of Mauritania?;Mogadishu;Antananarivo;Nouakchott;N'Djamena;3
# countries.tsv MUS capital "Port Louis" = countries-list MU.capital = country-json "Mauritius"; wrong: capital of RWA, capital of ZWE, capital of SSD
What is the capital of Mauritius?;Kigali;Harare;Juba;Port Louis;4
# countries.tsv MAR capital "Rabat" = countries-list MA.capital = country-json "Morocco"; wrong: capital of CIV, capital of TGO, capital of UGA
What is the capital of Morocco?;Rabat;Yamoussoukro;Lome;Kampala;1
# countries.tsv MOZ capital "Maputo" = countries-list MZ.capital = country-json "Mozambique"; wrong: capital of GHA, capital of SEN, capital of TCD
What is the capital of Mozambique?;Accra;Maputo;Dakar;N'Djamena;2
# countries.tsv NAM capital "Windhoek" = countries-list NA.capital = country-json "Namibia"; wrong: capital of MWI, capital of MLI, capital of CIV
What is the capital of Namibia?;Lilongwe;Bamako;Windhoek;Yamoussoukro;3
# countries.tsv NER capital "Niamey" = countries-list NE.capital = country-json "Niger"; wrong: capital of KEN, capital of DJI, capital of BFA
What is the capital of Niger?;Nairobi;Djibouti;Ouagadougou;Niamey;4
# countries.tsv NGA capital "Abuja" = countries-list NG.capital = country-json "Nigeria"; wrong: capital of MWI, capital of MRT, capital of MDG
What is the capital of Nigeria?;Abuja;Lilongwe;Nouakchott;Antananarivo;1
# countries.tsv RWA capital "Kigali" = countries-list RW.capital = country-json "Rwanda"; wrong: capital of AGO, capital of BDI, capital of MRT
What is the capital of Rwanda?;Luanda;Kigali;Gitega;Nouakchott;2
# countries.tsv STP capital "Sao Tome" = countries-list ST.capital = country-json "Sao Tome and Principe"; wrong: capital of GHA, capital of ZWE, capital of MWI
What is the capital of Sao Tome and Principe?;Accra;Harare;Sao Tome;Lilongwe;3
# countries.tsv SEN capital "Dakar" = countries-list SN.capital = country-json "Senegal"; wrong: capital of CIV, capital of ERI, capital of AGO
What is the capital of Senegal?;Yamoussoukro;Asmara;Luanda;Dakar;4
# countries.tsv SYC capital "Victoria" = countries-list SC.capital = country-json "Seychelles"; wrong: capital of BDI, capital of GHA, capital of ZMB
What is the capital of the Seychelles?;Victoria;Gitega;Accra;Lusaka;1
# countries.tsv SLE capital "Freetown" = countries-list SL.capital = country-json "Sierra Leone"; wrong: capital of COM, capital of TCD, capital of GAB
What is the capital of Sierra Leone?;Moroni;Freetown;N'Djamena;Libreville;2
# countries.tsv SOM capital "Mogadishu" = countries-list SO.capital = country-json "Somalia"; wrong: capital of EGY, capital of BEN, capital of SDN
What is the capital of Somalia?;Cairo;Porto-Novo;Mogadishu;Khartoum;3
# countries.tsv SSD capital "Juba" = countries-list SS.capital = country-json "South Sudan"; wrong: capital of BFA, capital of ZWE, capital of LBR
What is the capital of South Sudan?;Ouagadougou;Harare;Monrovia;Juba;4
# countries.tsv SDN capital "Khartoum" = countries-list SD.capital (Khartoum is the capital; the government sat in Port Sudan during the war from 2023, which no capital question offers); country-json "Sudan" has "Khartum" (local or older name; the two above agree); wrong: capital of MOZ, capital of CIV, capital of COD
What is the capital of Sudan?;Khartoum;Maputo;Yamoussoukro;Kinshasa;1
# countries.tsv TZA capital "Dodoma" = countries-list TZ.capital (Dodoma is the capital and the seat of government; Dar es Salaam, the former capital, is offered by no capital question) = country-json "Tanzania"; wrong: capital of MDG, capital of CPV, capital of SYC
What is the capital of Tanzania?;Antananarivo;Dodoma;Praia;Victoria;2
# countries.tsv TGO capital "Lome" = countries-list TG.capital = country-json "Togo"; wrong: capital of GHA, capital of TCD, capital of SSD
What is the capital of Togo?;Accra;N'Djamena;Lome;Juba;3
# countries.tsv TUN capital "Tunis" = countries-list TN.capital = country-json "Tunisia"; wrong: capital of COM, capital of GNB, capital of SLE
What is the capital of Tunisia?;Moroni;Bissau;Freetown;Tunis;4
# countries.tsv UGA capital "Kampala" = countries-list UG.capital = country-json "Uganda"; wrong: capital of CAF, capital of TUN, capital of MRT
What is the capital of Uganda?;Kampala;Bangui;Tunis;Nouakchott;1
# countries.tsv ZMB capital "Lusaka" = countries-list ZM.capital = country-json "Zambia"; wrong: capital of TZA, capital of MOZ, capital of SLE
What is the capital of Zambia?;Dodoma;Lusaka;Maputo;Freetown;2
# countries.tsv ZWE capital "Harare" = countries-list ZW.capital = country-json "Zimbabwe"; wrong: capital of MRT, capital of ERI, capital of BFA
What is the capital of Zimbabwe?;Nouakchott;Asmara;Harare;Ouagadougou;3
# end generate
# generate capital-of africa
# countries.tsv DZA capital "Algiers" = countries-list DZ.capital; country-json "Algeria" has "Alger" (local or older name; the two above agree); wrong: capital of GHA, capital of MUS, capital of GAB
Algiers is the capital of ...;Ghana;Mauritius;Gabon;Algeria;4
# countries.tsv AGO capital "Luanda" = countries-list AO.capital = country-json "Angola"; wrong: capital of COD, capital of TCD, capital of NER
Luanda is the capital of ...;Angola;Democratic Republic of the Congo;Chad;Niger;1
# countries.tsv BEN capital "Porto-Novo" = countries-list BJ.capital (Porto-Novo is the capital by the constitution; the government sits in Cotonou, which no capital question offers) = country-json "Benin"; wrong: capital of SOM, capital of BWA, capital of COG
Porto-Novo is the capital of ...;Somalia;Benin;Botswana;Republic of the Congo;2
# countries.tsv BWA capital "Gaborone" = countries-list BW.capital = country-json "Botswana"; wrong: capital of LSO, capital of CIV, capital of COD
Gaborone is the capital of ...;Lesotho;Ivory Coast;Botswana;Democratic Republic of the Congo;3
# countries.tsv BFA capital "Ouagadougou" = countries-list BF.capital = country-json "Burkina Faso"; wrong: capital of ZWE, capital of CMR, capital of TCD
Ouagadougou is the capital of ...;Zimbabwe;Cameroon;Chad;Burkina Faso;4
# countries.tsv BDI capital "Gitega" = countries-list BI.capital (Gitega is the political capital since 2019 and the capital in reference works; Bujumbura, the economic capital, is offered by no capital question); country-json "Burundi" has "Bujumbura" (local or older name; the two above agree); wrong: capital of MWI, capital of DJI, capital of MDG
Gitega is the capital of ...;Burundi;Malawi;Djibouti;Madagascar;1
# countries.tsv CPV capital "Praia" = countries-list CV.capital = country-json "Cape Verde"; wrong: capital of COD, capital of LSO, capital of GHA
Praia is the capital of ...;Democratic Republic of the Congo;Cape Verde;Lesotho;Ghana;2
# countries.tsv CMR capital "Yaounde" = countries-list CM.capital = country-json "Cameroon"; wrong: capital of LBY, capital of LSO, capital of ETH
Yaounde is the capital of ...;Libya;Lesotho;Cameroon;Ethiopia;3
# countries.tsv CAF capital "Bangui" = countries-list CF.capital = country-json "Central African Republic"; wrong: capital of SYC, capital of BEN, capital of COG
Bangui is the capital of ...;Seychelles;Benin;Republic of the Congo;Central African Republic;4
# countries.tsv TCD capital "N'Djamena" = countries-list TD.capital = country-json "Chad"; wrong: capital of GNB, capital of BFA, capital of SDN
N'Djamena is the capital of ...;Chad;Guinea-Bissau;Burkina Faso;Sudan;1
# countries.tsv COM capital "Moroni" = countries-list KM.capital = country-json "Comoros"; wrong: capital of GHA, capital of TGO, capital of DZA
Moroni is the capital of ...;Ghana;Comoros;Togo;Algeria;2
# countries.tsv COD capital "Kinshasa" = countries-list CD.capital = country-json "The Democratic Republic of Congo"; wrong: capital of UGA, capital of NER, capital of MWI
Kinshasa is the capital of ...;Uganda;Niger;Democratic Republic of the Congo;Malawi;3
# countries.tsv COG capital "Brazzaville" = countries-list CG.capital = country-json "Congo"; wrong: capital of TCD, capital of MUS, capital of MDG
Brazzaville is the capital of ...;Chad;Mauritius;Madagascar;Republic of the Congo;4
# countries.tsv CIV capital "Yamoussoukro" = countries-list CI.capital (Yamoussoukro is the capital since 1983; the government sits mostly in Abidjan, which no capital question offers) = country-json "Ivory Coast"; wrong: capital of COM, capital of BWA, capital of GMB
Yamoussoukro is the capital of ...;Ivory Coast;Comoros;Botswana;Gambia;1
# countries.tsv EGY capital "Cairo" = countries-list EG.capital (Cairo is the capital in law and in reference works; ministries have begun to move to the New Administrative Capital, which no capital question offers) = country-json "Egypt"; wrong: capital of TZA, capital of GIN, capital of MRT
Cairo is the capital of ...;Tanzania;Egypt;Guinea;Mauritania;2
# countries.tsv ERI capital "Asmara" = countries-list ER.capital = country-json "Eritrea"; wrong: capital of CIV, capital of COD, capital of GIN
Asmara is the capital of ...;Ivory Coast;Democratic Republic of the Congo;Eritrea;Guinea;3
# countries.tsv ETH capital "Addis Ababa" = countries-list ET.capital; country-json "Ethiopia" has "Addis Abeba" (local or older name; the two above agree); wrong: capital of SEN, capital of COD, capital of GMB
Addis Ababa is the capital of ...;Senegal;Democratic Republic of the Congo;Gambia;Ethiopia;4
# countries.tsv GAB capital "Libreville" = countries-list GA.capital = country-json "Gabon"; wrong: capital of NAM, capital of CPV, capital of DZA
Libreville is the capital of ...;Gabon;Namibia;Cape Verde;Algeria;1
# countries.tsv GMB capital "Banjul" = countries-list GM.capital = country-json "Gambia"; wrong: capital of MUS, capital of TUN, capital of MLI
Banjul is the capital of ...;Mauritius;Gambia;Tunisia;Mali;2
# countries.tsv GHA capital "Accra" = countries-list GH.capital = country-json "Ghana"; wrong: capital of MAR, capital of SYC, capital of LBR
Accra is the capital of ...;Morocco;Seychelles;Ghana;Liberia;3
# countries.tsv GIN capital "Conakry" = countries-list GN.capital = country-json "Guinea"; wrong: capital of CAF, capital of AGO, capital of BFA
Conakry is the capital of ...;Central African Republic;Angola;Burkina Faso;Guinea;4
# countries.tsv KEN capital "Nairobi" = countries-list KE.capital = country-json "Kenya"; wrong: capital of TUN, capital of BEN, capital of DJI
Nairobi is the capital of ...;Kenya;Tunisia;Benin;Djibouti;1
# countries.tsv LSO capital "Maseru" = countries-list LS.capital = country-json "Lesotho"; wrong: capital of MOZ, capital of DJI, capital of STP
Maseru is the capital of ...;Mozambique;Lesotho;Djibouti;Sao Tome and Principe;2
# countries.tsv LBR capital "Monrovia" = countries-list LR.capital = country-json "Liberia"; wrong: capital of RWA, capital of DZA, capital of DJI
Monrovia is the capital of ...;Rwanda;Algeria;Liberia;Djibouti;3
# countries.tsv LBY capital "Tripoli" = countries-list LY.capital = country-json "Libya"; wrong: capital of CMR, capital of TGO, capital of MOZ
Tripoli is the capital of ...;Cameroon;Togo;Mozambique;Libya;4
# countries.tsv MDG capital "Antananarivo" = countries-list MG.capital = country-json "Madagascar"; wrong: capital of LSO, capital of CAF, capital of UGA
Antananarivo is the capital of ...;Madagascar;Lesotho;Central African Republic;Uganda;1
# countries.tsv MWI capital "Lilongwe" = countries-list MW.capital = country-json "Malawi"; wrong: capital of BDI, capital of BFA, capital of GNB
Lilongwe is the capital of ...;Burundi;Malawi;Burkina Faso;Guinea-Bissau;2
# countries.tsv MLI capital "Bamako" = countries-list ML.capital = country-json "Mali"; wrong: capital of ERI, capital of GMB, capital of NGA
Bamako is the capital of ...;Eritrea;Gambia;Mali;Nigeria;3
# countries.tsv MRT capital "Nouakchott" = countries-list MR.capital = country-json "Mauritania"; wrong: capital of GMB, capital of LBY, capital of COG
Nouakchott is the capital of ...;Gambia;Libya;Republic of the Congo;Mauritania;4
# countries.tsv MUS capital "Port Louis" = countries-list MU.capital = country-json "Mauritius"; wrong: capital of NGA, capital of COM, capital of EGY
Port Louis is the capital of ...;Mauritius;Nigeria;Comoros;Egypt;1
# countries.tsv MAR capital "Rabat" = countries-list MA.capital = country-json "Morocco"; wrong: capital of BWA, capital of CAF, capital of DJI
Rabat is the capital of ...;Botswana;Morocco;Central African Republic;Djibouti;2
# countries.tsv MOZ capital "Maputo" = countries-list MZ.capital = country-json "Mozambique"; wrong: capital of SLE, capital of SYC, capital of SEN
Maputo is the capital of ...;Sierra Leone;Seychelles;Mozambique;Senegal;3
# countries.tsv NAM capital "Windhoek" = countries-list NA.capital = country-json "Namibia"; wrong: capital of GHA, capital of SDN, capital of TCD
Windhoek is the capital of ...;Ghana;Sudan;Chad;Namibia;4
# countries.tsv NER capital "Niamey" = countries-list NE.capital = country-json "Niger"; wrong: capital of ERI, capital of GMB, capital of BDI
Niamey is the capital of ...;Niger;Eritrea;Gambia;Burundi;1
# countries.tsv NGA capital "Abuja" = countries-list NG.capital = country-json "Nigeria"; wrong: capital of UGA, capital of ETH, capital of STP
Abuja is the capital of ...;Uganda;Nigeria;Ethiopia;Sao Tome and Principe;2
# countries.tsv RWA capital "Kigali" = countries-list RW.capital = country-json "Rwanda"; wrong: capital of SSD, capital of MLI, capital of SOM
Kigali is the capital of ...;South Sudan;Mali;Rwanda;Somalia;3
# countries.tsv SEN capital "Dakar" = countries-list SN.capital = country-json "Senegal"; wrong: capital of CPV, capital of ERI, capital of BWA
Dakar is the capital of ...;Cape Verde;Eritrea;Botswana;Senegal;4
# countries.tsv SYC capital "Victoria" = countries-list SC.capital = country-json "Seychelles"; wrong: capital of GMB, capital of CAF, capital of ZWE
Victoria is the capital of ...;Seychelles;Gambia;Central African Republic;Zimbabwe;1
# countries.tsv SLE capital "Freetown" = countries-list SL.capital = country-json "Sierra Leone"; wrong: capital of DZA, capital of GAB, capital of GMB
Freetown is the capital of ...;Algeria;Sierra Leone;Gabon;Gambia;2
# countries.tsv SOM capital "Mogadishu" = countries-list SO.capital = country-json "Somalia"; wrong: capital of GHA, capital of SYC, capital of RWA
Mogadishu is the capital of ...;Ghana;Seychelles;Somalia;Rwanda;3
# countries.tsv SSD capital "Juba" = countries-list SS.capital = country-json "South Sudan"; wrong: capital of LBR, capital of TCD, capital of COD
Juba is the capital of ...;Liberia;Chad;Democratic Republic of the Congo;South Sudan;4
# countries.tsv SDN capital "Khartoum" = countries-list SD.capital (Khartoum is the capital; the government sat in Port Sudan during the war from 2023, which no capital question offers); country-json "Sudan" has "Khartum" (local or older name; the two above agree); wrong: capital of MUS, capital of LBR, capital of CAF
Khartoum is the capital of ...;Sudan;Mauritius;Liberia;Central African Republic;1
# countries.tsv TZA capital "Dodoma" = countries-list TZ.capital (Dodoma is the capital and the seat of government; Dar es Salaam, the former capital, is offered by no capital question) = country-json "Tanzania"; wrong: capital of COG, capital of TCD, capital of GNB
Dodoma is the capital of ...;Republic of the Congo;Tanzania;Chad;Guinea-Bissau;2
# countries.tsv TGO capital "Lome" = countries-list TG.capital = country-json "Togo"; wrong: capital of TZA, capital of GHA, capital of MAR
Lome is the capital of ...;Tanzania;Ghana;Togo;Morocco;3
# countries.tsv UGA capital "Kampala" = countries-list UG.capital = country-json "Uganda"; wrong: capital of DZA, capital of GHA, capital of TUN
Kampala is the capital of ...;Algeria;Ghana;Tunisia;Uganda;4
# countries.tsv ZMB capital "Lusaka" = countries-list ZM.capital = country-json "Zambia"; wrong: capital of ETH, capital of MOZ, capital of MUS
Lusaka is the capital of ...;Zambia;Ethiopia;Mozambique;Mauritius;1
# countries.tsv ZWE capital "Harare" = countries-list ZW.capital = country-json "Zimbabwe"; wrong: capital of BWA, capital of TUN, capital of TCD
Harare is the capital of ...;Botswana;Zimbabwe;Tunisia;Chad;2
# end generate

section 77 AFNature
# Britannica, Sahara: the largest hot desert in the world, across northern Africa
Which is the largest hot desert in the world?;Sahara Desert;Gobi Desert;Kalahari Desert;Atacama Desert;1
# Britannica, Kilimanjaro: 5,895 metres, the highest mountain of Africa, in Tanzania
Which is the highest mountain of Africa?;Mount Kenya;Mount Kilimanjaro;Mount Cameroon;Table Mountain;2
# Britannica, Victoria Falls: waterfalls of the Zambezi River on the border of Zambia and Zimbabwe
On which river are the Victoria Falls?;Nile River;Congo River;Zambezi River;Niger River;3
# Britannica, Lake Victoria: the largest lake of Africa, shared by Uganda, Kenya and Tanzania
Which is the largest lake of Africa?;Lake Chad;Lake Malawi;Lake Tanganyika;Lake Victoria;4
# Britannica, Madagascar: an island country in the Indian Ocean, home of the lemurs
On which island country do lemurs live in the wild?;Madagascar;Cape Verde;Sao Tome and Principe;Seychelles;1
# Britannica, Table Mountain: a flat-topped mountain above Cape Town, South Africa
Above which city stands Table Mountain?;Nairobi;Cape Town;Cairo;Lagos;2
# Britannica, Nile River: it flows north through Egypt into the Mediterranean Sea
Into which sea does the Nile River flow?;Red Sea;Arabian Sea;Mediterranean Sea;Caspian Sea;3
# Britannica, Serengeti National Park: a park of northern Tanzania, known for the yearly migration of wildebeest
In which country is the Serengeti National Park?;Morocco;Egypt;Nigeria;Tanzania;4
# generate currency africa
# countries-list DZ.currency DZD = currencies.min.json "Algerian Dinar"; country-json "Algeria" currency_name "Algerian Dinar"; wrong: AOA of AGO, SLE of SLE, NAD of NAM
Which money is used in Algeria?;Algerian Dinar;Angolan Kwanza;Sierra Leonean Leone;Namibian Dollar;1
# countries-list AO.currency AOA = currencies.min.json "Angolan Kwanza"; country-json "Angola" currency_name "Angolan Kwanza"; wrong: MWK of MWI, GHS of GHA, NAD of NAM
Which money is used in Angola?;Malawian Kwacha;Angolan Kwanza;Ghanaian Cedi;Namibian Dollar;2
# countries-list BJ.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Benin" currency_name "CFA Franc BCEAO"; wrong: BWP of BWA, KMF of COM, UGX of UGA
Which money is used in Benin?;Botswanan Pula;Comorian Franc;West African CFA Franc;Ugandan Shilling;3
# countries-list BW.currency BWP = currencies.min.json "Botswanan Pula"; country-json "Botswana" currency_name "Botswana Pula"; wrong: CVE of CPV, STN of STP, TND of TUN
Which money is used in Botswana?;Cape Verdean Escudo;São Tomé Dobra;Tunisian Dinar;Botswanan Pula;4
# countries-list BF.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Burkina Faso" currency_name "CFA Franc BCEAO"; wrong: TND of TUN, STN of STP, SCR of SYC
Which money is used in Burkina Faso?;West African CFA Franc;Tunisian Dinar;São Tomé Dobra;Seychellois Rupee;1
# countries-list BI.currency BIF = currencies.min.json "Burundian Franc"; country-json "Burundi" currency_name "Burundi Franc"; wrong: LRD of LBR, CVE of CPV, TND of TUN
Which money is used in Burundi?;Liberian Dollar;Burundian Franc;Cape Verdean Escudo;Tunisian Dinar;2
# countries-list CV.currency CVE = currencies.min.json "Cape Verdean Escudo"; country-json "Cape Verde" currency_name "Cape Verde Escudo"; wrong: RWF of RWA, MAD of MAR, STN of STP
Which money is used in Cape Verde?;Rwandan Franc;Moroccan Dirham;Cape Verdean Escudo;São Tomé Dobra;3
# countries-list CM.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Cameroon" currency_name "CFA Franc BEAC"; wrong: SDG of SDN, LRD of LBR, MAD of MAR
Which money is used in Cameroon?;Sudanese Pound;Liberian Dollar;Moroccan Dirham;Central African CFA Franc;4
# countries-list CF.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Central African Republic" currency_name "CFA Franc BEAC"; wrong: GMD of GMB, XOF of BEN, MUR of MUS
Which money is used in the Central African Republic?;Central African CFA Franc;Gambian Dalasi;West African CFA Franc;Mauritian Rupee;1
# countries-list TD.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Chad" currency_name "Central African"; Central African CFA Franc kept: Chad's currency is the Central African CFA franc; country-json 2.3.0 writes "Central African", the name cut short; wrong: LRD of LBR, MGA of MDG, MZN of MOZ
Which money is used in Chad?;Liberian Dollar;Central African CFA Franc;Malagasy Ariary;Mozambican Metical;2
# countries-list KM.currency KMF = currencies.min.json "Comorian Franc"; country-json "Comoros" currency_name "Comoros Franc"; wrong: NAD of NAM, SDG of SDN, DZD of DZA
Which money is used in the Comoros?;Namibian Dollar;Sudanese Pound;Comorian Franc;Algerian Dinar;3
# countries-list CD.currency CDF = currencies.min.json "Congolese Franc"; country-json "The Democratic Republic of Congo" currency_name "Franc Congolais"; wrong: KMF of COM, SSP of SSD, MAD of MAR
Which money is used in the Democratic Republic of the Congo?;Comorian Franc;South Sudanese Pound;Moroccan Dirham;Congolese Franc;4
# countries-list CG.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Congo" currency_name "CFA Franc BEAC"; wrong: DJF of DJI, TND of TUN, LRD of LBR
Which money is used in the Republic of the Congo?;Central African CFA Franc;Djiboutian Franc;Tunisian Dinar;Liberian Dollar;1
# countries-list CI.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Ivory Coast" currency_name "CFA Franc BCEAO"; wrong: GHS of GHA, RWF of RWA, DJF of DJI
Which money is used in Ivory Coast?;Ghanaian Cedi;West African CFA Franc;Rwandan Franc;Djiboutian Franc;2
# countries-list DJ.currency DJF = currencies.min.json "Djiboutian Franc"; country-json "Djibouti" currency_name "Djibouti Franc"; wrong: MRU of MRT, LYD of LBY, MAD of MAR
Which money is used in Djibouti?;Mauritanian Ouguiya;Libyan Dinar;Djiboutian Franc;Moroccan Dirham;3
# countries-list EG.currency EGP = currencies.min.json "Egyptian Pound"; country-json "Egypt" currency_name "Egyptian Pound"; wrong: GMD of GMB, CDF of COD, SOS of SOM
Which money is used in Egypt?;Gambian Dalasi;Congolese Franc;Somali Shilling;Egyptian Pound;4
# countries-list GQ.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Equatorial Guinea" currency_name "CFA Franc BEAC"; wrong: DZD of DZA, AOA of AGO, MZN of MOZ
Which money is used in Equatorial Guinea?;Central African CFA Franc;Algerian Dinar;Angolan Kwanza;Mozambican Metical;1
# countries-list ER.currency ERN = currencies.min.json "Eritrean Nakfa"; country-json "Eritrea" currency_name "Eritrean Nakfa"; wrong: XOF of BEN, GHS of GHA, ZMW of ZMB
Which money is used in Eritrea?;West African CFA Franc;Eritrean Nakfa;Ghanaian Cedi;Zambian Kwacha;2
# countries-list SZ.currency SZL = currencies.min.json "Swazi Lilangeni"; country-json "Eswatini" currency_name "Swaziland Lilangeni"; wrong: CVE of CPV, SOS of SOM, ETB of ETH
Which money is used in Eswatini?;Cape Verdean Escudo;Somali Shilling;Swazi Lilangeni;Ethiopian Birr;3
# countries-list ET.currency ETB = currencies.min.json "Ethiopian Birr"; country-json "Ethiopia" currency_name "Ethiopian Birr"; wrong: SZL of SWZ, KES of KEN, TZS of TZA
Which money is used in Ethiopia?;Swazi Lilangeni;Kenyan Shilling;Tanzanian Shilling;Ethiopian Birr;4
# countries-list GA.currency XAF = currencies.min.json "Central African CFA Franc"; country-json "Gabon" currency_name "CFA Franc BEAC"; wrong: LSL of LSO, STN of STP, MZN of MOZ
Which money is used in Gabon?;Central African CFA Franc;Lesotho Loti;São Tomé Dobra;Mozambican Metical;1
# countries-list GM.currency GMD = currencies.min.json "Gambian Dalasi"; country-json "Gambia" currency_name "Gambian Dalasi"; wrong: ZAR of ZAF, SDG of SDN, KMF of COM
Which money is used in the Gambia?;South African Rand;Gambian Dalasi;Sudanese Pound;Comorian Franc;2
# countries-list GH.currency GHS = currencies.min.json "Ghanaian Cedi"; country-json "Ghana" currency_name "Ghanaian Cedi"; wrong: XOF of BEN, TZS of TZA, RWF of RWA
Which money is used in Ghana?;West African CFA Franc;Tanzanian Shilling;Ghanaian Cedi;Rwandan Franc;3
# countries-list GN.currency GNF = currencies.min.json "Guinean Franc"; country-json "Guinea" currency_name "Guinea Franc"; wrong: ERN of ERI, BWP of BWA, NGN of NGA
Which money is used in Guinea?;Eritrean Nakfa;Botswanan Pula;Nigerian Naira;Guinean Franc;4
# countries-list GW.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Guinea-Bissau" currency_name "West African CFA franc"; wrong: SOS of SOM, MZN of MOZ, ZMW of ZMB
Which money is used in Guinea-Bissau?;West African CFA Franc;Somali Shilling;Mozambican Metical;Zambian Kwacha;1
# countries-list KE.currency KES = currencies.min.json "Kenyan Shilling"; country-json "Kenya" currency_name "Kenyan Shilling"; wrong: NGN of NGA, GHS of GHA, LSL of LSO
Which money is used in Kenya?;Nigerian Naira;Kenyan Shilling;Ghanaian Cedi;Lesotho Loti;2
# countries-list LS.currency LSL = currencies.min.json "Lesotho Loti"; country-json "Lesotho" currency_name "Lesotho Loti"; wrong: CDF of COD, LYD of LBY, AOA of AGO
Which money is used in Lesotho?;Congolese Franc;Libyan Dinar;Lesotho Loti;Angolan Kwanza;3
# countries-list LR.currency LRD = currencies.min.json "Liberian Dollar"; country-json "Liberia" currency_name "Liberian Dollar"; wrong: LSL of LSO, LYD of LBY, SOS of SOM
Which money is used in Liberia?;Lesotho Loti;Libyan Dinar;Somali Shilling;Liberian Dollar;4
# countries-list LY.currency LYD = currencies.min.json "Libyan Dinar"; country-json "Libya" currency_name "Libyan Dinar"; wrong: MWK of MWI, ERN of ERI, DJF of DJI
Which money is used in Libya?;Libyan Dinar;Malawian Kwacha;Eritrean Nakfa;Djiboutian Franc;1
# countries-list MG.currency MGA = currencies.min.json "Malagasy Ariary"; country-json "Madagascar" currency_name "Malagasy Franc"; Malagasy Ariary kept: the ariary replaced the Malagasy franc in 2005; country-json 2.3.0 gives the franc; wrong: UGX of UGA, GHS of GHA, EGP of EGY
Which money is used in Madagascar?;Ugandan Shilling;Malagasy Ariary;Ghanaian Cedi;Egyptian Pound;2
# countries-list MW.currency MWK = currencies.min.json "Malawian Kwacha"; country-json "Malawi" currency_name "Malawi Kwacha"; wrong: ERN of ERI, GHS of GHA, MZN of MOZ
Which money is used in Malawi?;Eritrean Nakfa;Ghanaian Cedi;Malawian Kwacha;Mozambican Metical;3
# countries-list ML.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Mali" currency_name "CFA Franc BCEAO"; wrong: GMD of GMB, KES of KEN, GNF of GIN
Which money is used in Mali?;Gambian Dalasi;Kenyan Shilling;Guinean Franc;West African CFA Franc;4
# countries-list MR.currency MRU = currencies.min.json "Mauritanian Ouguiya"; country-json "Mauritania" currency_name "Mauritanian Ouguiya"; wrong: NGN of NGA, GHS of GHA, SZL of SWZ
Which money is used in Mauritania?;Mauritanian Ouguiya;Nigerian Naira;Ghanaian Cedi;Swazi Lilangeni;1
# countries-list MU.currency MUR = currencies.min.json "Mauritian Rupee"; country-json "Mauritius" currency_name "Mauritius Rupee"; wrong: UGX of UGA, GHS of GHA, RWF of RWA
Which money is used in Mauritius?;Ugandan Shilling;Mauritian Rupee;Ghanaian Cedi;Rwandan Franc;2
# countries-list MA.currency MAD = currencies.min.json "Moroccan Dirham"; country-json "Morocco" currency_name "Moroccan Dirham"; wrong: MWK of MWI, UGX of UGA, LYD of LBY
Which money is used in Morocco?;Malawian Kwacha;Ugandan Shilling;Moroccan Dirham;Libyan Dinar;3
# countries-list MZ.currency MZN = currencies.min.json "Mozambican Metical"; country-json "Mozambique" currency_name "Mozambique Metical"; wrong: SCR of SYC, TZS of TZA, GHS of GHA
Which money is used in Mozambique?;Seychellois Rupee;Tanzanian Shilling;Ghanaian Cedi;Mozambican Metical;4
# countries-list NA.currency NAD = currencies.min.json "Namibian Dollar"; country-json "Namibia" currency_name "Namibian Dollar"; wrong: EGP of EGY, TZS of TZA, SCR of SYC
Which money is used in Namibia?;Namibian Dollar;Egyptian Pound;Tanzanian Shilling;Seychellois Rupee;1
# countries-list NE.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Niger" currency_name "CFA Franc BCEAO"; wrong: KMF of COM, LRD of LBR, MWK of MWI
Which money is used in Niger?;Comorian Franc;West African CFA Franc;Liberian Dollar;Malawian Kwacha;2
# countries-list NG.currency NGN = currencies.min.json "Nigerian Naira"; country-json "Nigeria" currency_name "Nigerian Naira"; wrong: KES of KEN, BIF of BDI, SCR of SYC
Which money is used in Nigeria?;Kenyan Shilling;Burundian Franc;Nigerian Naira;Seychellois Rupee;3
# countries-list RW.currency RWF = currencies.min.json "Rwandan Franc"; country-json "Rwanda" currency_name "Rwanda Franc"; wrong: KMF of COM, BWP of BWA, ZAR of ZAF
Which money is used in Rwanda?;Comorian Franc;Botswanan Pula;South African Rand;Rwandan Franc;4
# countries-list ST.currency STN = currencies.min.json "São Tomé Dobra"; country-json "Sao Tome and Principe" currency_name " Dobra"; wrong: CDF of COD, XOF of BEN, ZAR of ZAF
Which money is used in Sao Tome and Principe?;São Tomé Dobra;Congolese Franc;West African CFA Franc;South African Rand;1
# countries-list SN.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Senegal" currency_name "CFA Franc BCEAO"; wrong: ETB of ETH, GNF of GIN, SSP of SSD
Which money is used in Senegal?;Ethiopian Birr;West African CFA Franc;Guinean Franc;South Sudanese Pound;2
# countries-list SC.currency SCR = currencies.min.json "Seychellois Rupee"; country-json "Seychelles" currency_name "Seychelles Rupee"; wrong: SDG of SDN, ZMW of ZMB, MAD of MAR
Which money is used in the Seychelles?;Sudanese Pound;Zambian Kwacha;Seychellois Rupee;Moroccan Dirham;3
# countries-list SL.currency SLE = currencies.min.json "Sierra Leonean Leone"; country-json "Sierra Leone" currency_name "Sierra Leone Leone"; wrong: ZAR of ZAF, XOF of BEN, SCR of SYC
Which money is used in Sierra Leone?;South African Rand;West African CFA Franc;Seychellois Rupee;Sierra Leonean Leone;4
# countries-list SO.currency SOS = currencies.min.json "Somali Shilling"; country-json "Somalia" currency_name "Somali Shilling"; wrong: TND of TUN, MWK of MWI, MGA of MDG
Which money is used in Somalia?;Somali Shilling;Tunisian Dinar;Malawian Kwacha;Malagasy Ariary;1
# countries-list ZA.currency ZAR = currencies.min.json "South African Rand"; country-json "South Africa" currency_name "South African Rand"; wrong: LYD of LBY, UGX of UGA, KES of KEN
Which money is used in South Africa?;Libyan Dinar;South African Rand;Ugandan Shilling;Kenyan Shilling;2
# countries-list SS.currency SSP = currencies.min.json "South Sudanese Pound"; country-json "South Sudan" currency_name "South Sudan Pound"; wrong: ERN of ERI, MWK of MWI, NAD of NAM
Which money is used in South Sudan?;Eritrean Nakfa;Malawian Kwacha;South Sudanese Pound;Namibian Dollar;3
# countries-list SD.currency SDG = currencies.min.json "Sudanese Pound"; country-json "Sudan" currency_name "Sudanese Pound"; wrong: BWP of BWA, ZMW of ZMB, CDF of COD
Which money is used in Sudan?;Botswanan Pula;Zambian Kwacha;Congolese Franc;Sudanese Pound;4
# countries-list TZ.currency TZS = currencies.min.json "Tanzanian Shilling"; country-json "Tanzania" currency_name "Tanzanian Shilling"; wrong: MZN of MOZ, KES of KEN, ZMW of ZMB
Which money is used in Tanzania?;Tanzanian Shilling;Mozambican Metical;Kenyan Shilling;Zambian Kwacha;1
# countries-list TG.currency XOF = currencies.min.json "West African CFA Franc"; country-json "Togo" currency_name "CFA Franc BCEAO"; wrong: MWK of MWI, EGP of EGY, MZN of MOZ
Which money is used in Togo?;Malawian Kwacha;West African CFA Franc;Egyptian Pound;Mozambican Metical;2
# countries-list TN.currency TND = currencies.min.json "Tunisian Dinar"; country-json "Tunisia" currency_name "Tunisian Dollar"; Tunisian Dinar kept: the Tunisian currency is the dinar; country-json 2.3.0 writes "Tunisian Dollar", a slip; wrong: AOA of AGO, GHS of GHA, LSL of LSO
Which money is used in Tunisia?;Angolan Kwanza;Ghanaian Cedi;Tunisian Dinar;Lesotho Loti;3
# countries-list UG.currency UGX = currencies.min.json "Ugandan Shilling"; country-json "Uganda" currency_name "Uganda Shilling"; wrong: SCR of SYC, KMF of COM, LYD of LBY
Which money is used in Uganda?;Seychellois Rupee;Comorian Franc;Libyan Dinar;Ugandan Shilling;4
# countries-list ZM.currency ZMW = currencies.min.json "Zambian Kwacha"; country-json "Zambia" currency_name "Zambian Kwacha"; wrong: MAD of MAR, NGN of NGA, BWP of BWA
Which money is used in Zambia?;Zambian Kwacha;Moroccan Dirham;Nigerian Naira;Botswanan Pula;1
# end generate
# generate landlocked africa
# country-json "Botswana" landlocked 1, costline 0; wrong: SLE costline 402 km, SEN costline 531 km, MRT costline 754 km
Which of these countries has no coast on the sea?;Sierra Leone;Botswana;Senegal;Mauritania;2
# country-json "Burkina Faso" landlocked 1, costline 0; wrong: SYC costline 491 km, CMR costline 402 km, SDN costline 853 km
Which of these countries has no coast on the sea?;Seychelles;Cameroon;Burkina Faso;Sudan;3
# country-json "Burundi" landlocked 1, costline 0; wrong: SLE costline 402 km, LBR costline 579 km, NGA costline 853 km
Which of these countries has no coast on the sea?;Sierra Leone;Liberia;Nigeria;Burundi;4
# country-json "Central African Republic" landlocked 1, costline 0; wrong: MRT costline 754 km, DZA costline 998 km, SYC costline 491 km
Which of these countries has no coast on the sea?;Central African Republic;Mauritania;Algeria;Seychelles;1
# country-json "Chad" landlocked 1, costline 0; wrong: MRT costline 754 km, GIN costline 320 km, NGA costline 853 km
Which of these countries has no coast on the sea?;Mauritania;Chad;Guinea;Nigeria;2
# country-json "Eswatini" landlocked 1, costline 0; wrong: SLE costline 402 km, CMR costline 402 km, GIN costline 320 km
Which of these countries has no coast on the sea?;Sierra Leone;Cameroon;Eswatini;Guinea;3
# country-json "Ethiopia" landlocked 1, costline 0; wrong: CMR costline 402 km, COM costline 340 km, DJI costline 314 km
Which of these countries has no coast on the sea?;Cameroon;Comoros;Djibouti;Ethiopia;4
# country-json "Lesotho" landlocked 1, costline 0; wrong: GNB costline 350 km, NGA costline 853 km, CIV costline 515 km
Which of these countries has no coast on the sea?;Lesotho;Guinea-Bissau;Nigeria;Ivory Coast;1
# country-json "Malawi" landlocked 1, costline 0; wrong: CIV costline 515 km, COM costline 340 km, CMR costline 402 km
Which of these countries has no coast on the sea?;Ivory Coast;Malawi;Comoros;Cameroon;2
# country-json "Mali" landlocked 1, costline 0; wrong: LBR costline 579 km, DJI costline 314 km, CPV costline 965 km
Which of these countries has no coast on the sea?;Liberia;Djibouti;Mali;Cape Verde;3
# country-json "Niger" landlocked 1, costline 0; wrong: SYC costline 491 km, CIV costline 515 km, CPV costline 965 km
Which of these countries has no coast on the sea?;Seychelles;Ivory Coast;Cape Verde;Niger;4
# country-json "Rwanda" landlocked 1, costline 0; wrong: GHA costline 539 km, COM costline 340 km, CPV costline 965 km
Which of these countries has no coast on the sea?;Rwanda;Ghana;Comoros;Cape Verde;1
# country-json "South Sudan" landlocked 1, costline 0; wrong: MRT costline 754 km, SEN costline 531 km, CMR costline 402 km
Which of these countries has no coast on the sea?;Mauritania;South Sudan;Senegal;Cameroon;2
# country-json "Uganda" landlocked 1, costline 0; wrong: MRT costline 754 km, SLE costline 402 km, GIN costline 320 km
Which of these countries has no coast on the sea?;Mauritania;Sierra Leone;Uganda;Guinea;3
# country-json "Zambia" landlocked 1, costline 0; wrong: SDN costline 853 km, CPV costline 965 km, GAB costline 885 km
Which of these countries has no coast on the sea?;Sudan;Cape Verde;Gabon;Zambia;4
# country-json "Zimbabwe" landlocked 1, costline 0; wrong: SDN costline 853 km, GHA costline 539 km, DZA costline 998 km
Which of these countries has no coast on the sea?;Zimbabwe;Sudan;Ghana;Algeria;1
# end generate
